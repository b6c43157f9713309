#include "MenuBar1.h"

#include <QAction>
#include <QMenu>

MenuBar1::~MenuBar1() = default;

MenuBar1::MenuBar1(QObject* parent) : SharedMenuBar(parent) {
    FileMenu = addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    mNewCategory = addItem(FileMenu, QStringLiteral("mNewCategory"), QStringLiteral("Add Category"));
    mChangeCategory = addItem(FileMenu, QStringLiteral("mChangeCategory"), QStringLiteral("Change Category"));
    mDeleteCategory = addItem(FileMenu, QStringLiteral("mDeleteCategory"), QStringLiteral("Delete Category"));
    addSeparator(FileMenu, QStringLiteral("UntitledSeparator0"));
    mExport = addItem(FileMenu, QStringLiteral("mExport"), QStringLiteral("Export Reminders"));
    mImport = addItem(FileMenu, QStringLiteral("mImport"), QStringLiteral("Import Reminders..."));
    addSeparator(FileMenu, QStringLiteral("mSepPause"));
    mPause15Minutes = addItem(FileMenu, QStringLiteral("mPause15Minutes"), QStringLiteral("Pause for 15 Minutes"));
    mPause1Hour = addItem(FileMenu, QStringLiteral("mPause1Hour"), QStringLiteral("Pause for 1 Hour"));
    addSeparator(FileMenu, QStringLiteral("UntitledSeparator1"));
    mOpenMain = addItem(FileMenu, QStringLiteral("mOpenMain"), QStringLiteral("Open Main Window"));
    addSeparator(FileMenu, QStringLiteral("mSepOpenMain"));
    // Not QKeySequence::Quit: some desktops give it no key at all.
    FileQuit =
        addItem(FileMenu, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setMenuRole(QAction::QuitRole);
    FileQuit->setShortcutContext(Qt::ApplicationShortcut);

    EditMenu = addEditMenu();

    mHelp = addMenu(QStringLiteral("mHelp"), QStringLiteral("Help"));
    mHomePage = addItem(mHelp, QStringLiteral("mHomePage"), QStringLiteral("Go to Kestrelvane Home Page"));
    mAbout = addItem(mHelp, QStringLiteral("mAbout"), QStringLiteral("About"));
    mPrefs = addItem(mHelp, QStringLiteral("mPrefs"), QStringLiteral("Preferences"));
    mPrefs->setMenuRole(QAction::PreferencesRole);
}
