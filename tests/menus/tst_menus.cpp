// The menus and their enabling, the commands of the application, the shared Edit menu and the tray icon.
#include "app/App.h"
#include "categories/EditCategory.h"
#include "categories/NewCategory.h"
#include "main_window/Main.h"
#include "menus/EditBar.h"
#include "menus/MenuBar1.h"
#include "platform/Desktop.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "store/code.h"
#include "support/FakeSpeaker.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"
#include "windows/About.h"
#include "windows/Hint1.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace testsupport;

// Most slots call start() first. preferencesEveryTime also triggers its item once before that
// call.
class TestMenus : public testsupport::WindowTest {
    Q_OBJECT

private slots:
    void menuStructure();
    void enabling_data();
    void enabling();
    void mainCommandsReachTheMainWindowWhenItIsNotActive();
    void openMainWindowAfterClosing();
    void preferencesEveryTime();
    void editCommandsActOnTheFocusedField();
    void trayKeepsTheProgramAndShowsTheCountdown();
    void pauseItemsHoldTheRunningCycle();
};

void TestMenus::menuStructure() {
    start();
    // Each entry reads object name, text, shortcut and "shown", separated by bars. Separators
    // appear with "-" as their text.
    const QStringList file{"mNewCategory|Add Category||shown",
                           "mChangeCategory|Change Category||shown",
                           "mDeleteCategory|Delete Category||shown",
                           "UntitledSeparator0|-||shown",
                           "mExport|Export Reminders||shown",
                           "mImport|Import Reminders...||shown",
                           "mSepPause|-||shown",
                           "mPause15Minutes|Pause for 15 Minutes||shown",
                           "mPause1Hour|Pause for 1 Hour||shown",
                           "UntitledSeparator1|-||shown",
                           "mOpenMain|Open Main Window||shown",
                           "mSepOpenMain|-||shown",
                           "FileQuit|&Quit|Ctrl+Q|shown"};
    const QStringList edit{"EditUndo|&Undo|Ctrl+Z|shown",   "UntitledMenu1|-||shown",
                           "EditCut|Cu&t|Ctrl+X|shown",     "EditCopy|&Copy|Ctrl+C|shown",
                           "EditPaste|&Paste|Ctrl+V|shown", "EditClear|&Delete||shown",
                           "UntitledMenu0|-||shown",        "EditSelectAll|Select &All|Ctrl+A|shown"};
    const QStringList help{"mHomePage|Go to Kestrelvane Home Page||shown", "mAbout|About||shown",
                           "mPrefs|Preferences||shown"};
    QCOMPARE(describe(bar()->FileMenu), file);
    QCOMPARE(describe(bar()->EditMenu), edit);
    QCOMPARE(describe(bar()->mHelp), help);
    QCOMPARE(bar()->FileMenu->title(), "&File");
    QCOMPARE(bar()->EditMenu->title(), "&Edit");
    QCOMPARE(bar()->mHelp->title(), "Help");

    // The main window's bar shows the shared menus, File, Edit and Help in that order.
    const QList<QAction*> shown = app().mainWindow()->menuBar()->actions();
    // The main window's bar holds exactly these three menus, with no others.
    QCOMPARE(shown, (QList<QAction*>{bar()->FileMenu->menuAction(), bar()->EditMenu->menuAction(),
                                     bar()->mHelp->menuAction()}));

    // The category windows carry the Edit-only bar.
    NewCategory* dialog = app().openNewCategory();
    const EditBar* editBar = &app().editBar();
    // A category dialog's own bar holds only the Edit menu of the separate EditBar, and that
    // menu's items match the shared one.
    QCOMPARE(dialog->findChild<QMenuBar*>()->actions(), QList<QAction*>{editBar->EditMenu->menuAction()});
    QCOMPARE(describe(editBar->EditMenu), edit);
}

void TestMenus::enabling_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("flags"); // New, Change, Delete, Open Main, Export
    QTest::newRow("main window in front, idle") << "idle"
                                                << "11101";
    QTest::newRow("cycle running") << "running"
                                   << "00001";
    // A new category is the way on when there is none to select.
    QTest::newRow("no category selected") << "no category"
                                          << "10001";
    QTest::newRow("About in front: the main window's bar still follows it") << "about"
                                                                            << "11101";
    QTest::newRow("no window open") << "closed"
                                    << "11111";
}

void TestMenus::enabling() {
    QFETCH(QString, situation);
    QFETCH(QString, flags);
    start();
    OpenMain main(app());
    // "idle" needs no setup beyond opening the main window.
    if (situation == "running") {
        main.pbStart->click();
        QCOMPARE(main.pbStart->text(), "Stop");
    } else if (situation == "no category") {
        main.pmCategory->setCurrentIndex(-1);
    } else if (situation == "about") {
        QVERIFY(inFront(app().openAbout()));
    } else if (situation == "closed") {
        closeAll();
        QVERIFY(!app().mainWindow());
    }
    QCOMPARE(fileEnabling(), flags);
}

void TestMenus::mainCommandsReachTheMainWindowWhenItIsNotActive() {
    start();
    OpenMain main(app());
    // Where no window manager hands the focus back, another window may stay the active one.
    QWidget* about = app().openAbout();
    // inFront is checked first; the QTRY then waits until About has actually become the active
    // window.
    QVERIFY(inFront(about));
    QTRY_COMPARE(QApplication::activeWindow(), about);

    bar()->mChangeCategory->trigger();
    QVERIFY(app().editCategoryWindow());
    // Change Category opens the edit window, filled with the main window's current category.
    QCOMPARE(nameField(app().editCategoryWindow())->text(), "Trading Reminders");

    const QString target = QDir(m_folder->path()).filePath("out.txt");
    // The file dialog's next answer is set in advance, so Export writes to this path without
    // prompting.
    FileDialog::setNextFileName(target);
    bar()->mExport->trigger();
    QVERIFY(QFile::exists(target));

    // Two Yes answers are queued ahead of Delete Category. After it runs, both the table and the
    // combo are empty.
    MessageBox::setNextAnswer(MessageBox::Yes);
    MessageBox::setNextAnswer(MessageBox::Yes);
    bar()->mDeleteCategory->trigger();
    QCOMPARE(m_peek->value("SELECT count(*) FROM Category").toInt(), 0);
    QCOMPARE(main.pmCategory->count(), 0);

    bar()->mNewCategory->trigger();
    QVERIFY(app().newCategoryWindow());
}

void TestMenus::openMainWindowAfterClosing() {
    start();
    OpenMain main(app());
    main->setContentGeometry(QRect(140, 130, 1000, 500));
    main.close();
    QVERIFY(!app().mainWindow());
    QCOMPARE(fileEnabling(), "11111");

    bar()->mOpenMain->trigger();
    Main* again = app().mainWindow();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    // The geometry stored on closing (left 140, top 130, both storable) is what the reopened
    // window takes.
    QCOMPARE(again->contentGeometry(), QRect(140, 130, 1000, 500));
    QCOMPARE(categoryNames(again), QStringList{"Trading Reminders"});
}

void TestMenus::preferencesEveryTime() {
    bar()->mPrefs->trigger();
    start();
    bar()->mPrefs->trigger();
    // The two triggers give two identical messages, one from before start() and one from after it.
    QCOMPARE(MessageBox::shown(), QStringList(2, "This progam does not have any preferences."));
}

void TestMenus::editCommandsActOnTheFocusedField() {
    start();
    NewCategory* dialog = app().openNewCategory();
    QVERIFY(inFront(dialog));
    nameField(dialog)->setFocus();
    QTest::keyClicks(nameField(dialog), "Scalping");
    // Select All and then Cut empty the field and leave "Scalping" on the clipboard.
    menuItem(app().editBar(), "EditSelectAll")->trigger();
    menuItem(app().editBar(), "EditCut")->trigger();
    QCOMPARE(nameField(dialog)->text(), "");
    QCOMPARE(QGuiApplication::clipboard()->text(), "Scalping");
    menuItem(app().editBar(), "EditPaste")->trigger();
    menuItem(app().editBar(), "EditPaste")->trigger();
    QCOMPARE(nameField(dialog)->text(), "ScalpingScalping");
    // One Undo removes only the second paste.
    menuItem(app().editBar(), "EditUndo")->trigger();
    QCOMPARE(nameField(dialog)->text(), "Scalping");
    nameField(dialog)->selectAll();
    menuItem(app().editBar(), "EditClear")->trigger();
    QCOMPARE(nameField(dialog)->text(), "");
}

void TestMenus::trayKeepsTheProgramAndShowsTheCountdown() {
    start();
    OpenMain main(app());
    // Turning tray availability on and off changes quitOnLastWindowClosed as well.
    app().setTrayAvailable(false);
    QVERIFY(!app().keepsRunningWithoutWindows());
    QVERIFY(QGuiApplication::quitOnLastWindowClosed()); // without a tray, closing the last window ends the run
    app().setTrayAvailable(true);
    QVERIFY(app().keepsRunningWithoutWindows());
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed()); // the tray icon leads back in
    main.pbStart->click();
    // The countdown slot is called directly, so the status mirrors the label without waiting a
    // second.
    main.cycle->tCountdown_Action();
    QCOMPARE(app().status(), main.lbCountdown->text());
    QVERIFY(app().status().startsWith("Next reminder in "));
    main.pbStart->click();
    // Stopping the cycle sets the status back to the program's name.
    QCOMPARE(app().status(), "Kestrelvane");
}

void TestMenus::pauseItemsHoldTheRunningCycle() {
    start();
    OpenMain main(app());
    app().setTrayAvailable(true);
    QMenu* tray = app().trayMenu();
    QVERIFY(tray->actions().contains(bar()->mPause15Minutes));
    QVERIFY(tray->actions().contains(bar()->mPause1Hour));
    // The enabled flags of both pause items once the menu is about to show.
    const auto pauseEnabling = [this](QMenu* menu) {
        emit menu->aboutToShow();
        return QStringLiteral("%1%2")
            .arg(int(bar()->mPause15Minutes->isEnabled()))
            .arg(int(bar()->mPause1Hour->isEnabled()));
    };
    QCOMPARE(pauseEnabling(bar()->FileMenu), "00");
    QCOMPARE(pauseEnabling(tray), "00");

    main.pbStart->click();
    QCOMPARE(pauseEnabling(bar()->FileMenu), "11");
    QCOMPARE(pauseEnabling(tray), "11");
    bar()->mPause1Hour->trigger();
    // A one-hour pause makes the next reminder 3600 seconds away. NagTimer's interval is then
    // 3,600,000 ms.
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 3600 seconds.");
    QCOMPARE(app().status(), "Next reminder in 3600 seconds.");
    QCOMPARE(main.NagTimer->interval(), 3'600'000);
    bar()->mPause15Minutes->trigger(); // a new pause, from now
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 900 seconds.");
    // The speaker has recorded exactly one spoken reminder by this point.
    QCOMPARE(m_speaker->spoken.size(), 1);

    main.pbStart->click();
    QCOMPARE(pauseEnabling(bar()->FileMenu), "00");
    QCOMPARE(pauseEnabling(tray), "00");
    main.pbStart->click();
    main.close(); // the cycle ends with its window
    // Closing the window ends the cycle, so the tray's pause items are off again.
    QCOMPARE(pauseEnabling(tray), "00");
}

KESTRELVANE_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
