// The menus and their enabling, the commands of the application, the category windows, deleting a
// category, exporting the reminders, the About window and the tray icon.
#include "app/App.h"
#include "app/code.h"
#include "categories/EditCategory.h"
#include "categories/NewCategory.h"
#include "main_window/Main.h"
#include "main_window/ReminderModel.h"
#include "menus/EditBar.h"
#include "menus/MenuBar1.h"
#include "platform/Desktop.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "support/FakeSpeaker.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "windows/About.h"
#include "windows/Hint1.h"
#include "windows/WindowRegistry.h"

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

using testsupport::categoryNames;
using testsupport::Peek;
using testsupport::readFile;
using testsupport::TestFolder;

namespace {

MenuBar1* bar() {
    return App::instance()->menuBar1();
}

// Each item of a menu as "name|caption|shortcut|visible".
QStringList describe(const QMenu* menu) {
    QStringList items;
    for (const QAction* a : menu->actions())
        items << QStringLiteral("%1|%2|%3|%4")
                     .arg(a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(), a->shortcut().toString(),
                          a->isVisible() ? "shown" : "hidden");
    return items;
}

// The enabled flags of the category commands, mOpenMain and mExport after the File menu is about to show.
QString fileEnabling() {
    emit bar()->FileMenu->aboutToShow();
    QString flags;
    for (const QAction* a :
         {bar()->mNewCategory, bar()->mChangeCategory, bar()->mDeleteCategory, bar()->mOpenMain, bar()->mExport})
        flags += a->isEnabled() ? '1' : '0';
    return flags;
}

template <class W> W* inFront(W* window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window did not come to the front");
    return window;
}

void closeAll() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestMenus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuStructure();
    void enabling_data();
    void enabling();
    void mainHandlersOnlyWithMainInFront();
    void openMainWindowAfterClosing();
    void preferencesEveryTime();
    void homePageAndAbout();
    void editCommandsActOnTheFocusedField();

    void newCategory_data();
    void newCategory();
    void newCategoryWindowFlow();
    void newCategoryWhileMainClosedAndCycleRunning();
    void changeCategory();
    void changeCategoryForAnotherCategory();
    void changeCategoryWhenTheCategoryIsGone();

    void deleteCategoryQuestions_data();
    void deleteCategoryQuestions();
    void deleteLastCategory();

    void exportReminders();
    void exportReplacesAndFails();
    void exportNothing();

    void trayKeepsTheProgramAndShowsTheCountdown();
    void everyControlHasAnAccessibleName();

private:
    Main* start();

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Peek> m_peek;
    std::unique_ptr<FakeSpeaker> m_speaker;
};

void TestMenus::init() {
    MessageBox::clearShown();
    Desktop::clearOpened();
    m_folder = std::make_unique<TestFolder>();
    m_folder->createDatabase();
    m_peek = std::make_unique<Peek>(m_folder->dbFile());
    m_speaker = std::make_unique<FakeSpeaker>();
}

void TestMenus::cleanup() {
    closeAll();
    App::instance()->setTrayAvailable(false);
    m_speaker.reset();
    m_peek.reset();
    m_folder.reset();
}

Main* TestMenus::start() {
    App::instance()->Event_Open();
    Main* main = windowOf<Main>();
    if (main)
        inFront(main);
    return main;
}

void TestMenus::menuStructure() {
    start();
    const QStringList file{"mNewCategory|Add Category||shown",
                           "mChangeCategory|Change Category||shown",
                           "mDeleteCategory|Delete Category||shown",
                           "UntitledSeparator0|-||shown",
                           "mExport|Export Reminders||shown",
                           "UntitledSeparator1|-||shown",
                           "mOpenMain|Open Main Window||shown",
                           "mSepOpenMain|-||shown",
                           "FileQuit|&Quit|Ctrl+Q|shown"};
    const QStringList edit{"EditUndo|&Undo|Ctrl+Z|shown",   "UntitledMenu1|-||shown",
                           "EditCut|Cu&t|Ctrl+X|shown",     "EditCopy|&Copy|Ctrl+C|shown",
                           "EditPaste|&Paste|Ctrl+V|shown", "EditClear|&Delete||shown",
                           "UntitledMenu0|-||shown",        "EditSelectAll|Select &All|Ctrl+A|shown"};
    const QStringList help{"mAppData|Open App Data Folder||hidden",
                           "mProgramFolder|Open Program Folder||hidden",
                           "mHomePage|Go to Kestrelvane Home Page||shown",
                           "mHelpSep1|-||hidden",
                           "mAbout|About||shown",
                           "mPrefs|Preferences||shown"};
    QCOMPARE(describe(bar()->FileMenu), file);
    QCOMPARE(describe(bar()->EditMenu), edit);
    QCOMPARE(describe(bar()->mHelp), help);
    QCOMPARE(bar()->FileMenu->title(), "&File");
    QCOMPARE(bar()->EditMenu->title(), "&Edit");
    QCOMPARE(bar()->mHelp->title(), "Help");
    QCOMPARE(bar()->item("mPrefs"), bar()->mPrefs);

    // The main window's bar shows the shared menus, File, Edit and Help in that order.
    const QList<QAction*> shown = windowOf<Main>()->menuBar()->actions();
    QCOMPARE(shown, (QList<QAction*>{bar()->FileMenu->menuAction(), bar()->EditMenu->menuAction(),
                                     bar()->mHelp->menuAction()}));

    // The category windows carry the Edit-only bar.
    NewCategory* dialog = showWindow<NewCategory>();
    const EditBar* editBar = App::instance()->editBar();
    QCOMPARE(dialog->menuBar()->actions(), QList<QAction*>{editBar->EditMenu->menuAction()});
    QCOMPARE(describe(editBar->EditMenu), edit);
}

void TestMenus::enabling_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("flags"); // New, Change, Delete, Open Main, Export
    QTest::newRow("main window in front, idle") << "idle"
                                                << "11101";
    QTest::newRow("cycle running") << "running"
                                   << "00001";
    QTest::newRow("no category selected") << "no category"
                                          << "00001";
    QTest::newRow("About in front") << "about"
                                    << "11111";
    QTest::newRow("no window open") << "closed"
                                    << "11111";
}

void TestMenus::enabling() {
    QFETCH(QString, situation);
    QFETCH(QString, flags);
    Main* main = start();
    if (situation == "running") {
        main->pbStart_Action();
        QCOMPARE(main->pbStart->text(), "Stop");
    } else if (situation == "no category") {
        main->pmCategory->setCurrentIndex(-1);
    } else if (situation == "about") {
        inFront(showWindow<About>());
    } else if (situation == "closed") {
        closeAll();
        QVERIFY(!windowOf<Main>());
    }
    QCOMPARE(fileEnabling(), flags);
}

void TestMenus::mainHandlersOnlyWithMainInFront() {
    Main* main = start();
    inFront(showWindow<About>());
    MessageBox::setNextAnswer(MessageBox::Yes);
    bar()->mDeleteCategory->trigger();
    bar()->mChangeCategory->trigger();
    bar()->mExport->trigger();
    QVERIFY(MessageBox::shown().isEmpty());
    QVERIFY(!windowOf<EditCategory>());
    QCOMPARE(m_peek->value("SELECT count(*) FROM Category").toInt(), 1);
    QCOMPARE(main->pmCategory->count(), 1);

    // "Add Category" works from any window.
    bar()->mNewCategory->trigger();
    QVERIFY(windowOf<NewCategory>());
}

void TestMenus::openMainWindowAfterClosing() {
    Main* main = start();
    main->setContentGeometry(QRect(140, 130, 1000, 500));
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!windowOf<Main>());
    QCOMPARE(fileEnabling(), "11111");

    bar()->mOpenMain->trigger();
    Main* again = windowOf<Main>();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QCOMPARE(again->contentGeometry(), QRect(140, 130, 1000, 500));
    QCOMPARE(again->pmCategory->currentText(), "Trading Reminders");
}

void TestMenus::preferencesEveryTime() {
    bar()->mPrefs->trigger();
    start();
    bar()->mPrefs->trigger();
    QCOMPARE(MessageBox::shown(), QStringList(2, "This progam does not have any preferences."));
}

void TestMenus::homePageAndAbout() {
    start();
    bar()->mHomePage->trigger();
    QCOMPARE(Desktop::opened(), QList<QUrl>{App::homePage()});

    bar()->mAbout->trigger();
    bar()->mAbout->trigger();
    About* about = windowOf<About>();
    QVERIFY(about);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<About*>(w); }), 1);
    QCOMPARE(about->windowTitle(), "About Kestrelvane");
    QCOMPARE(about->size(), QSize(428, 260));
    QCOMPARE(about->stVersion->text(), "Version: " + QCoreApplication::applicationVersion());
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    QCOMPARE(about->StaticText5->text(), "Kestrelvane");
    QCOMPARE(about->StaticText3->text(), "by");
    QCOMPARE(about->StaticText2->geometry(), QRect(9, 157, 400, 31));
    QCOMPARE(about->StaticText2->palette().color(QPalette::WindowText), QColor("#0a1aff"));

    // A press on the link and its release open the home page once.
    Desktop::clearOpened();
    QTest::mousePress(about->StaticText2, Qt::LeftButton);
    QVERIFY(Desktop::opened().isEmpty());
    QTest::mouseRelease(about->StaticText2, Qt::LeftButton);
    QCOMPARE(Desktop::opened(), QList<QUrl>{App::homePage()});
}

void TestMenus::editCommandsActOnTheFocusedField() {
    start();
    NewCategory* dialog = inFront(showWindow<NewCategory>());
    dialog->tfName->setFocus();
    QTest::keyClicks(dialog->tfName, "Scalping");
    App::instance()->editBar()->item("EditSelectAll")->trigger();
    App::instance()->editBar()->item("EditCut")->trigger();
    QCOMPARE(dialog->tfName->text(), "");
    QCOMPARE(QGuiApplication::clipboard()->text(), "Scalping");
    App::instance()->editBar()->item("EditPaste")->trigger();
    App::instance()->editBar()->item("EditPaste")->trigger();
    QCOMPARE(dialog->tfName->text(), "ScalpingScalping");
    App::instance()->editBar()->item("EditUndo")->trigger();
    QCOMPARE(dialog->tfName->text(), "Scalping");
    dialog->tfName->selectAll();
    App::instance()->editBar()->item("EditClear")->trigger();
    QCOMPARE(dialog->tfName->text(), "");
}

void TestMenus::newCategory_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("selected");
    QTest::newRow("apostrophe") << "Trader's 'edge'" << QStringList{"Trader's 'edge'", "Trading Reminders"} << 0;
    QTest::newRow("sorted after") << "Zulu" << QStringList{"Trading Reminders", "Zulu"} << 1;
    QTest::newRow("same name twice") << "Trading Reminders" << QStringList{"Trading Reminders", "Trading Reminders"}
                                     << -2;
}

void TestMenus::newCategory() {
    QFETCH(QString, name);
    QFETCH(QStringList, listed);
    QFETCH(int, selected);
    Main* main = start();
    bar()->mNewCategory->trigger();
    NewCategory* dialog = windowOf<NewCategory>();
    QTest::keyClicks(dialog->tfName, name);
    QTest::keyClick(dialog->tfName, Qt::Key_Return);

    QVERIFY(MessageBox::shown().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!windowOf<NewCategory>());
    QCOMPARE(categoryNames(*main), listed);
    const QString newId = m_peek->value("SELECT max(ID) FROM Category").toString();
    QCOMPARE(m_peek->value("SELECT Name FROM Category WHERE ID = ?", {newId}).toString(), name);
    QCOMPARE(main->selectedCategoryId(), newId); // with two equal names, the new one by its ID
    if (selected >= 0)
        QCOMPARE(main->pmCategory->currentIndex(), selected);
    QCOMPARE(main->NagModel->rowCount(), 0);
}

void TestMenus::newCategoryWindowFlow() {
    Main* main = start();
    NewCategory* dialog = showWindow<NewCategory>();
    QCOMPARE(dialog->windowTitle(), "Make a New Category");
    QCOMPARE(dialog->centralWidget()->size(), QSize(483, 84));
    QCOMPARE(dialog->tfName->geometry(), QRect(20, 14, 443, 22));
    QCOMPARE(dialog->pbSave->geometry(), QRect(201, 48, 80, 22));
    QVERIFY(!dialog->pbSave->isEnabled());

    // Return before typing does nothing.
    QTest::keyClick(dialog->tfName, Qt::Key_Return);
    QCOMPARE(m_peek->value("SELECT count(*) FROM Category").toInt(), 1);
    QVERIFY(windowOf<NewCategory>());

    // A second "Add Category" brings the same window forward with what was typed.
    QTest::keyClicks(dialog->tfName, "x");
    QVERIFY(dialog->pbSave->isEnabled());
    bar()->mNewCategory->trigger();
    QCOMPARE(windowOf<NewCategory>(), dialog);
    QCOMPARE(dialog->tfName->text(), "x");

    // Typing and deleting leaves Save enabled; an empty name is stored and sorts first.
    QTest::keyClick(dialog->tfName, Qt::Key_Backspace);
    QVERIFY(dialog->pbSave->isEnabled());
    QTest::mouseClick(dialog->pbSave, Qt::LeftButton);
    QCOMPARE(categoryNames(*main), (QStringList{"", "Trading Reminders"}));
    QCOMPARE(main->pmCategory->currentIndex(), 0);

    // A refused insert keeps the window open with the name as typed.
    QVERIFY(m_peek->exec("CREATE TRIGGER Refuse BEFORE INSERT ON Category BEGIN SELECT RAISE(ABORT, 'no room'); END"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NewCategory* again = showWindow<NewCategory>();
    QVERIFY(again != nullptr);
    QTest::keyClicks(again->tfName, "Swing");
    QTest::mouseClick(again->pbSave, Qt::LeftButton);
    QCOMPARE(MessageBox::shown(), QStringList{"Couldn't save category. Error: no room"});
    QVERIFY(again->isVisible());
    QCOMPARE(again->tfName->text(), "Swing");
}

void TestMenus::newCategoryWhileMainClosedAndCycleRunning() {
    Main* main = start();
    main->pbStart_Action();
    QVERIFY(main->NagTimer->isActive());
    NewCategory* dialog = showWindow<NewCategory>();
    QTest::keyClicks(dialog->tfName, "Alpha");
    QTest::mouseClick(dialog->pbSave, Qt::LeftButton);
    // The cycle stopped, as with the Stop button, before the new, empty category was shown.
    QCOMPARE(main->pbStart->text(), "Start");
    QVERIFY(!main->NagTimer->isActive());
    QCOMPARE(main->pmCategory->currentText(), "Alpha");

    closeAll();
    QVERIFY(!windowOf<Main>());
    dialog = showWindow<NewCategory>();
    QTest::keyClicks(dialog->tfName, "Beta");
    QTest::mouseClick(dialog->pbSave, Qt::LeftButton);
    Main* created = windowOf<Main>();
    QVERIFY(created);
    QVERIFY(created->isVisible());
    QCOMPARE(created->pmCategory->currentText(), "Beta");
}

void TestMenus::changeCategory() {
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Alpha')"));
    QVERIFY(m_peek->exec("Update Settings Set LastCategory=1"));
    Main* main = start();
    QCOMPARE(main->pmCategory->currentText(), "Trading Reminders");
    bar()->mChangeCategory->trigger();
    EditCategory* dialog = windowOf<EditCategory>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), "Change Category");
    QCOMPARE(dialog->tfName->text(), "Trading Reminders");
    QVERIFY(dialog->pbSave->isEnabled());

    dialog->tfName->selectAll();
    QTest::keyClicks(dialog->tfName, "Ab's");
    QTest::keyClick(dialog->tfName, Qt::Key_Return);
    QCOMPARE(m_peek->value("SELECT Name FROM Category WHERE ID = 1").toString(), "Ab's");
    QCOMPARE(categoryNames(*main), (QStringList{"Ab's", "Alpha"}));
    QCOMPARE(main->pmCategory->currentIndex(), 0);
    QCOMPARE(main->NagModel->rowCount(), 3); // its reminders stay with it

    // Renamed to another category's name: two of that name, the renamed one selected.
    inFront(main);
    bar()->mChangeCategory->trigger();
    dialog = windowOf<EditCategory>();
    dialog->tfName->setText("Alpha");
    dialog->pbSave->click();
    QCOMPARE(categoryNames(*main), (QStringList{"Alpha", "Alpha"}));
    QCOMPARE(main->selectedCategoryId(), "1");
}

void TestMenus::changeCategoryForAnotherCategory() {
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Alpha')"));
    Main* main = start();
    QCOMPARE(main->pmCategory->currentText(), "Alpha");
    bar()->mChangeCategory->trigger();
    EditCategory* dialog = windowOf<EditCategory>();
    QTest::keyClicks(dialog->tfName, " typed");
    inFront(main);
    main->pmCategory->setCurrentIndex(1);
    bar()->mChangeCategory->trigger();
    QCOMPARE(windowOf<EditCategory>(), dialog);
    QCOMPARE(dialog->CategoryID, "1");
    QCOMPARE(dialog->tfName->text(), "Trading Reminders");
}

void TestMenus::changeCategoryWhenTheCategoryIsGone() {
    Main* main = start();
    QVERIFY(m_peek->exec("DELETE FROM Category"));
    bar()->mChangeCategory->trigger();
    QCOMPARE(MessageBox::shown(), QStringList{"Whoops. Something went wrong."});
    QCOMPARE(windowOf<EditCategory>()->tfName->text(), "");
    QCOMPARE(main->pmCategory->count(), 1);
}

void TestMenus::deleteCategoryQuestions_data() {
    QTest::addColumn<int>("reminders");
    QTest::addColumn<QStringList>("answers"); // Y or N, in the order asked
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("deleted");
    const QString first = "Are you sure that you want to delete Trading Reminders?";
    const QString second = "There are 3 reminders in this category. Are you sure that you want to delete them?";
    QTest::newRow("none: one question") << 0 << QStringList{"Y"} << QStringList{first} << true;
    QTest::newRow("one: one question") << 1 << QStringList{"Y"} << QStringList{first} << true;
    QTest::newRow("three: two questions") << 3 << QStringList{"Y", "Y"} << QStringList{first, second} << true;
    QTest::newRow("No to the first") << 3 << QStringList{"N"} << QStringList{first} << false;
    QTest::newRow("No to the second") << 3 << QStringList{"Y", "N"} << QStringList{first, second} << false;
}

void TestMenus::deleteCategoryQuestions() {
    QFETCH(int, reminders);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, deleted);
    QVERIFY(m_peek->exec("DELETE FROM Nag WHERE ID > ?", {reminders}));
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Zulu')"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('z', 'on', 2, 0)"));
    QVERIFY(m_peek->exec("Update Settings Set LastCategory=1"));
    Main* main = start();
    for (const QString& a : answers)
        MessageBox::setNextAnswer(a == "Y" ? MessageBox::Yes : MessageBox::No);

    bar()->mDeleteCategory->trigger();

    QCOMPARE(MessageBox::shown(), asked);
    if (deleted) {
        QCOMPARE(m_peek->rows("SELECT Name FROM Category"), (QList<QVariantList>{{"Zulu"}}));
        QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE CategoryID = 1").toInt(), 0);
        QCOMPARE(categoryNames(*main), QStringList{"Zulu"});
        QCOMPARE(main->pmCategory->currentIndex(), 0);
        QCOMPARE(main->NagModel->rowCount(), 1);
    } else {
        QCOMPARE(m_peek->value("SELECT count(*) FROM Category").toInt(), 2);
        QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE CategoryID = 1").toInt(), reminders);
        QCOMPARE(main->pmCategory->currentText(), "Trading Reminders");
        QCOMPARE(main->NagModel->rowCount(), reminders);
    }
}

void TestMenus::deleteLastCategory() {
    Main* main = start();
    MessageBox::setNextAnswer(MessageBox::Yes);
    MessageBox::setNextAnswer(MessageBox::Yes);
    main->_mDeleteCategory_Action();
    QCOMPARE(main->pmCategory->count(), 0);
    QCOMPARE(main->NagModel->rowCount(), 0);
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag").toInt(), 0);
    QCOMPARE(fileEnabling(), "00001");

    // A refused deletion takes neither the reminders nor the category.
    MessageBox::clearShown();
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (4, 'Kept')"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('k', 'on', 4, 0)"));
    QVERIFY(m_peek->exec("CREATE TRIGGER Refuse BEFORE DELETE ON Category BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    main->LoadCategories();
    main->pmCategory->setCurrentIndex(0);
    main->_mDeleteCategory_Action();
    QCOMPARE(MessageBox::shown().last(), "Couldn't delete the category. Error: kept");
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE CategoryID = 4").toInt(), 1);
    QCOMPARE(main->NagModel->rowCount(), 1);
}

void TestMenus::exportReminders() {
    QVERIFY(m_peek->exec("DELETE FROM Nag"));
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Second')"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('Two''s rule', 'on', 2, 0)"));
    QVERIFY(
        m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('One, off: ü', 'off', 1, 1)"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('', 'on', 1, 0)"));
    Main* main = start();
    main->pbStart_Action(); // the export leaves a running cycle alone
    const QString target = QDir(m_folder->path()).filePath("out.txt");
    FileDialog::setNextFileName(target);
    bar()->mExport->trigger();
    QCOMPARE(FileDialog::lastSuggestedName(), "Kestrelvane.txt");
    QVERIFY(MessageBox::shown().isEmpty());
    const QByteArray text = readFile(target);
    QVERIFY(text.startsWith("One, off: \xc3\xbc\n\n") || text.startsWith("\nOne, off: \xc3\xbc\n"));
    QVERIFY(text.endsWith("Two's rule\n"));
    QCOMPARE(text.count('\n'), 3);
    QVERIFY(main->NagTimer->isActive());
    QCOMPARE(main->pbStart->text(), "Stop");
}

void TestMenus::exportReplacesAndFails() {
    Main* main = start();
    const QString target = QDir(m_folder->path()).filePath("existing.txt");
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
    }
    FileDialog::setNextFileName(target);
    main->WriteFile();
    QCOMPARE(readFile(target), QByteArray("In a trending market, trade in the direction of the primary trend.\n"
                                          "Plan your trade. Trade your plan.\nNever short a dull market.\n"));

    const QString unwritable = QDir(m_folder->path()).filePath("no/such/folder/out.txt");
    FileDialog::setNextFileName(unwritable);
    main->WriteFile();
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::shown().first().startsWith("Couldn't export reminders. Error: " + unwritable + ": "));
    QVERIFY(!QFile::exists(unwritable));

    // Cancelled: nothing happens.
    MessageBox::clearShown();
    main->WriteFile();
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestMenus::exportNothing() {
    QVERIFY(m_peek->exec("DELETE FROM Nag"));
    Main* main = start();
    FileDialog::setNextFileName(QDir(m_folder->path()).filePath("never.txt"));
    main->WriteFile();
    QCOMPARE(MessageBox::shown(), QStringList{"No reminders to export."});
    QVERIFY(!QFile::exists(QDir(m_folder->path()).filePath("never.txt")));
    FileDialog::setNextFileName(QString());
}

void TestMenus::trayKeepsTheProgramAndShowsTheCountdown() {
    Main* main = start();
    QVERIFY(!App::instance()->keepsRunningWithoutWindows()); // no tray where the tests run
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    App::instance()->setTrayAvailable(true);
    QVERIFY(App::instance()->keepsRunningWithoutWindows());
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed()); // the tray icon leads back in
    main->pbStart_Action();
    main->tCountdown_Action();
    QCOMPARE(App::instance()->status(), main->lbCountdown->text());
    QVERIFY(App::instance()->status().startsWith("Next reminder in "));
    main->pbStart_Action();
    QCOMPARE(App::instance()->status(), "Kestrelvane");
}

void TestMenus::everyControlHasAnAccessibleName() {
    Main* main = start();
    const QList<QWidget*> mainControls{main->pmCategory, main->NagList,   main->pbStart,    main->pbAdd,
                                       main->pbDelete,   main->tfSeconds, main->lbCountdown};
    NewCategory* dialog = showWindow<NewCategory>();
    About* about = showWindow<About>();
    QList<QWidget*> all = mainControls;
    all << main << dialog << dialog->tfName << dialog->pbSave << about;
    for (QWidget* w : all) {
        const QString name = w->accessibleName().isEmpty() ? w->property("text").toString() : w->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
    }
}

KESTRELVANE_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
