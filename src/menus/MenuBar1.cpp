#include "MenuBar1.h"

#include <QAction>
#include <QMenu>

MenuBar1::~MenuBar1() = default;

MenuBar1::MenuBar1(QObject* parent) : SharedMenuBar(parent) {
    // In every language each title of the bar, and each item of a menu, has a mnemonic of its own.
    //: Menu bar title; its mnemonic must differ from the Edit menu's.
    FileMenu = addMenu(QStringLiteral("FileMenu"), tr("&File"));
    mNewCategory = addItem(FileMenu, QStringLiteral("mNewCategory"),
                           //: Opens the window that makes a new category of reminders.
                           tr("Add Category"));
    mChangeCategory = addItem(FileMenu, QStringLiteral("mChangeCategory"),
                              //: Opens the window that renames the selected category.
                              tr("Change Category"));
    mDeleteCategory = addItem(FileMenu, QStringLiteral("mDeleteCategory"),
                              //: Deletes the selected category with all its reminders.
                              tr("Delete Category"));
    addSeparator(FileMenu, QStringLiteral("UntitledSeparator0"));
    mExport = addItem(FileMenu, QStringLiteral("mExport"),
                      //: Writes every reminder of every category to a text file, one a line.
                      tr("Export Reminders"));
    mImport = addItem(FileMenu, QStringLiteral("mImport"),
                      //: Reads the lines of a text file into the selected category as new reminders.
                      tr("Import Reminders..."));
    addSeparator(FileMenu, QStringLiteral("mSepPause"));
    mPause15Minutes = addItem(FileMenu, QStringLiteral("mPause15Minutes"),
                              //: Holds the spoken reminders for 15 minutes; the run then goes on.
                              tr("Pause for 15 Minutes"));
    mPause1Hour = addItem(FileMenu, QStringLiteral("mPause1Hour"),
                          //: Holds the spoken reminders for one hour; the run then goes on.
                          tr("Pause for 1 Hour"));
    addSeparator(FileMenu, QStringLiteral("UntitledSeparator1"));
    mOpenMain = addItem(FileMenu, QStringLiteral("mOpenMain"), tr("Open Main Window"));
    addSeparator(FileMenu, QStringLiteral("mSepOpenMain"));
    // Not QKeySequence::Quit: some desktops give it no key at all.
    //: Ends the program.
    FileQuit = addItem(FileMenu, QStringLiteral("FileQuit"), tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setMenuRole(QAction::QuitRole);
    FileQuit->setShortcutContext(Qt::ApplicationShortcut);

    EditMenu = addEditMenu();

    //: Menu bar title (without a mnemonic, as in English).
    mHelp = addMenu(QStringLiteral("mHelp"), tr("Help"));
    mHomePage = addItem(mHelp, QStringLiteral("mHomePage"),
                        //: Kestrelvane is the program's name: never translated.
                        tr("Go to Kestrelvane Home Page"));
    //: Opens the window with the program's name, authors and version. Say "About Kestrelvane" where the bare word
    //: reads oddly.
    mAbout = addItem(mHelp, QStringLiteral("mAbout"), tr("About", "Help menu"));
    //: The settings command; the program has none and says so.
    mPrefs = addItem(mHelp, QStringLiteral("mPrefs"), tr("Preferences"));
    mPrefs->setMenuRole(QAction::PreferencesRole);
}
