// The category windows: adding and renaming a category, and deleting the selected category with its
// reminders.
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

// Window tests for the category menu items. Each test slot seeds the database through m_peek if it
// needs to, calls start(), opens the main window with OpenMain, and then acts through the menu bar
// or the dialog's own widgets.
class TestCategories : public testsupport::WindowTest {
    Q_OBJECT

private slots:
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
    void namesAreStoredOnOneLine_data();
    void namesAreStoredOnOneLine();
};

// Each row gives the name typed, the combo list expected afterwards, and the index expected to be
// selected. A negative index skips the index check, so that with two equal names the selected
// entry is told apart only by its ID.
void TestCategories::newCategory_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("selected");
    // This name sorts first because, after the shared "Trad", 'e' comes before 'i'. Its quotes
    // must reach the Name column exactly as typed.
    QTest::newRow("apostrophe") << "Trader's 'edge'" << QStringList{"Trader's 'edge'", "Trading Reminders"} << 0;
    QTest::newRow("sorted after") << "Zulu" << QStringList{"Trading Reminders", "Zulu"} << 1;
    QTest::newRow("same name twice") << "Trading Reminders" << QStringList{"Trading Reminders", "Trading Reminders"}
                                     << -2;
}

void TestCategories::newCategory() {
    QFETCH(QString, name);
    QFETCH(QStringList, listed);
    QFETCH(int, selected);
    start();
    OpenMain main(app());
    bar()->mNewCategory->trigger();
    NewCategory* dialog = app().newCategoryWindow();
    QTest::keyClicks(nameField(dialog), name);
    QTest::keyClick(nameField(dialog), Qt::Key_Return);

    QVERIFY(MessageBox::shown().isEmpty());
    // Posted deferred deletions are delivered here, so that a window released on close is gone
    // before newCategoryWindow() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!app().newCategoryWindow());
    QCOMPARE(categoryNames(main.window), listed);
    // The highest ID is taken as the row just inserted. With a duplicate name, this ID is the only
    // way to tell the two rows apart.
    const QString newId = m_peek->value("SELECT max(ID) FROM Category").toString();
    QCOMPARE(m_peek->value("SELECT Name FROM Category WHERE ID = ?", {newId}).toString(), name);
    QCOMPARE(main.pmCategory->currentData().toLongLong(),
             newId.toLongLong()); // with two equal names, the new one by its ID
    if (selected >= 0)
        QCOMPARE(main.pmCategory->currentIndex(), selected);
    // A new category holds no reminders, so the reminder list must be empty after the switch to
    // it.
    QCOMPARE(main.NagModel->rowCount(), 0);
}

// The layout checks pin the title, the width and the name field's position exactly.
void TestCategories::newCategoryWindowFlow() {
    start();
    OpenMain main(app());
    NewCategory* dialog = app().openNewCategory();
    QCOMPARE(dialog->windowTitle(), "Make a New Category");
    QCOMPARE(dialog->width(), 483);
    QCOMPARE(nameField(dialog)->geometry().topLeft(), QPoint(20, 14));
    QVERIFY(!saveButton(dialog)->isEnabled());

    // Return before typing does nothing.
    QTest::keyClick(nameField(dialog), Qt::Key_Return);
    // The seed database holds one category, so a count of 1 shows that an empty Return stored
    // nothing.
    QCOMPARE(m_peek->value("SELECT count(*) FROM Category").toInt(), 1);
    QVERIFY(app().newCategoryWindow());

    // A second "Add Category" brings the same window forward with what was typed.
    QTest::keyClicks(nameField(dialog), "x");
    QVERIFY(saveButton(dialog)->isEnabled());
    bar()->mNewCategory->trigger();
    QCOMPARE(app().newCategoryWindow(), dialog);
    QCOMPARE(nameField(dialog)->text(), "x");

    // Typing and deleting leaves Save enabled; an empty name is stored and sorts first.
    QTest::keyClick(nameField(dialog), Qt::Key_Backspace);
    QVERIFY(saveButton(dialog)->isEnabled());
    QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
    QCOMPARE(categoryNames(main.window), (QStringList{"", "Trading Reminders"}));
    QCOMPARE(main.pmCategory->currentIndex(), 0);

    // A refused insert keeps the window open with the name as typed.
    QVERIFY(m_peek->exec("CREATE TRIGGER Refuse BEFORE INSERT ON Category BEGIN SELECT RAISE(ABORT, 'no room'); END"));
    // The saved window is destroyed first, so that openNewCategory() builds a fresh one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NewCategory* again = app().openNewCategory();
    QVERIFY(again != nullptr);
    QTest::keyClicks(nameField(again), "Swing");
    QTest::mouseClick(saveButton(again), Qt::LeftButton);
    QCOMPARE(MessageBox::shown(), QStringList{"Couldn't save category. Error: no room"});
    QVERIFY(again->isVisible());
    QCOMPARE(nameField(again)->text(), "Swing");
}

// Covers two paths of saving a new category: with a reminder cycle running in the open main
// window, and with no main window at all.
void TestCategories::newCategoryWhileMainClosedAndCycleRunning() {
    start();
    OpenMain main(app());
    // Starting the cycle activates NagTimer. Saving must leave it inactive again.
    main.pbStart->click();
    QVERIFY(main.NagTimer->isActive());
    NewCategory* dialog = app().openNewCategory();
    QTest::keyClicks(nameField(dialog), "Alpha");
    QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
    // The cycle stopped, as with the Stop button, before the new, empty category was shown.
    QCOMPARE(main.pbStart->text(), "Start");
    QVERIFY(!main.NagTimer->isActive());
    QCOMPARE(main.pmCategory->currentText(), "Alpha");

    // With every window closed, mainWindow() is null. Saving must then create a main window, show
    // it, and have it open on the new category.
    closeAll();
    QVERIFY(!app().mainWindow());
    dialog = app().openNewCategory();
    QTest::keyClicks(nameField(dialog), "Beta");
    QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
    Main* created = app().mainWindow();
    QVERIFY(created);
    QVERIFY(created->isVisible());
    QCOMPARE(created->findChild<QComboBox*>("pmCategory")->currentText(), "Beta");
}

// LastCategory=1 makes the main window open on "Trading Reminders". Without it, as in the next
// test, it opens on "Alpha", the first in sorted order.
void TestCategories::changeCategory() {
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Alpha')"));
    QVERIFY(m_peek->exec("Update Settings Set LastCategory=1"));
    start();
    OpenMain main(app());
    QCOMPARE(main.pmCategory->currentText(), "Trading Reminders");
    bar()->mChangeCategory->trigger();
    EditCategory* dialog = app().editCategoryWindow();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), "Change Category");
    QCOMPARE(nameField(dialog)->text(), "Trading Reminders");
    QVERIFY(saveButton(dialog)->isEnabled());

    // The old name is selected first, so that the typed text replaces it rather than being
    // appended.
    nameField(dialog)->selectAll();
    QTest::keyClicks(nameField(dialog), "Ab's");
    QTest::keyClick(nameField(dialog), Qt::Key_Return);
    QCOMPARE(m_peek->value("SELECT Name FROM Category WHERE ID = 1").toString(), "Ab's");
    // "Ab's" sorts before "Alpha" because 'b' comes before 'l'. The renamed category, ID 1, is at
    // index 0.
    QCOMPARE(categoryNames(main.window), (QStringList{"Ab's", "Alpha"}));
    QCOMPARE(main.pmCategory->currentIndex(), 0);
    QCOMPARE(main.NagModel->rowCount(), 3); // its reminders stay with it

    // Renamed to another category's name: two of that name, the renamed one selected.
    QVERIFY(inFront(main.window));
    bar()->mChangeCategory->trigger();
    dialog = app().editCategoryWindow();
    nameField(dialog)->setText("Alpha");
    saveButton(dialog)->click();
    QCOMPARE(categoryNames(main.window), (QStringList{"Alpha", "Alpha"}));
    // The combo's data is the category ID. ID 1 is the renamed one, not the original "Alpha" (ID
    // 2).
    QCOMPARE(main.pmCategory->currentData().toLongLong(), 1);
}

void TestCategories::changeCategoryForAnotherCategory() {
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Alpha')"));
    start();
    OpenMain main(app());
    QCOMPARE(main.pmCategory->currentText(), "Alpha");
    bar()->mChangeCategory->trigger();
    EditCategory* dialog = app().editCategoryWindow();
    QTest::keyClicks(nameField(dialog), " typed");
    QVERIFY(inFront(main.window));
    // Index 1 is "Trading Reminders", since the combo is sorted and "Alpha" is at index 0.
    main.pmCategory->setCurrentIndex(1);
    bar()->mChangeCategory->trigger();
    // The open dialog is reused, but its field is reloaded for the newly chosen category, so the "
    // typed" text is dropped.
    QCOMPARE(app().editCategoryWindow(), dialog);
    QCOMPARE(nameField(dialog)->text(), "Trading Reminders");
    // Saving renames the category chosen last.
    nameField(dialog)->setText("Renamed");
    saveButton(dialog)->click();
    QCOMPARE(m_peek->rows("SELECT ID, Name FROM Category ORDER BY ID"),
             (QList<QVariantList>{{1, "Renamed"}, {2, "Alpha"}}));
}

// All categories are deleted behind the program's back. The combo keeps its one entry because
// nothing reloads it, and the edit window opens empty after the error box.
void TestCategories::changeCategoryWhenTheCategoryIsGone() {
    start();
    OpenMain main(app());
    QVERIFY(m_peek->exec("DELETE FROM Category"));
    bar()->mChangeCategory->trigger();
    QCOMPARE(MessageBox::shown(), QStringList{"Whoops. Something went wrong."});
    QCOMPARE(nameField(app().editCategoryWindow())->text(), "");
    QCOMPARE(main.pmCategory->count(), 1);
}

// The reminders column is how many reminders category 1 keeps. The seed gives it three, IDs 1 to
// 3, so the second question appears with three reminders but not with zero or one.
void TestCategories::deleteCategoryQuestions_data() {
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

void TestCategories::deleteCategoryQuestions() {
    QFETCH(int, reminders);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, deleted);
    // With reminders = 1, only Nag ID 1 survives. With 3, nothing is deleted.
    QVERIFY(m_peek->exec("DELETE FROM Nag WHERE ID > ?", {reminders}));
    // A second category with one reminder gives the main window something to show once category 1
    // is gone.
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Zulu')"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('z', 'on', 2, 0)"));
    QVERIFY(m_peek->exec("Update Settings Set LastCategory=1"));
    start();
    OpenMain main(app());
    // The answers are queued in the order the questions will be asked. The first N ends the
    // deletion before any further question.
    for (const QString& a : answers)
        MessageBox::setNextAnswer(a == "Y" ? MessageBox::Yes : MessageBox::No);

    bar()->mDeleteCategory->trigger();

    QCOMPARE(MessageBox::shown(), asked);
    if (deleted) {
        QCOMPARE(m_peek->rows("SELECT Name FROM Category"), (QList<QVariantList>{{"Zulu"}}));
        QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE CategoryID = 1").toInt(), 0);
        QCOMPARE(categoryNames(main.window), QStringList{"Zulu"});
        QCOMPARE(main.pmCategory->currentIndex(), 0);
        // The one row is Zulu's reminder, shown once Zulu becomes the only category.
        QCOMPARE(main.NagModel->rowCount(), 1);
    } else {
        QCOMPARE(m_peek->value("SELECT count(*) FROM Category").toInt(), 2);
        QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE CategoryID = 1").toInt(), reminders);
        QCOMPARE(main.pmCategory->currentText(), "Trading Reminders");
        QCOMPARE(main.NagModel->rowCount(), reminders);
    }
}

void TestCategories::deleteLastCategory() {
    start();
    OpenMain main(app());
    // Two Yes answers are queued because the seed category has three reminders, so both questions
    // are asked.
    MessageBox::setNextAnswer(MessageBox::Yes);
    MessageBox::setNextAnswer(MessageBox::Yes);
    choose(bar()->mDeleteCategory);
    QCOMPARE(main.pmCategory->count(), 0);
    QCOMPARE(main.NagModel->rowCount(), 0);
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag").toInt(), 0);
    // The enabling string is checked against its state with a category present (see the start of
    // namesAreStoredOnOneLine). The menu item that follows must still open a new-category window.
    QCOMPARE(fileEnabling(), "10001"); // no dead end: a new category can be made
    choose(bar()->mNewCategory);
    QVERIFY(app().newCategoryWindow());
    app().newCategoryWindow()->close();

    // A refused deletion takes neither the reminders nor the category.
    MessageBox::clearShown();
    // Category 4 and its one reminder are added straight to the file. The trigger then aborts any
    // delete from Category with 'kept'.
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (4, 'Kept')"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('k', 'on', 4, 0)"));
    QVERIFY(m_peek->exec("CREATE TRIGGER Refuse BEFORE DELETE ON Category BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    main->showSavedCategory(4, false);
    // Only one Yes is queued, since one reminder gets one question.
    MessageBox::setNextAnswer(MessageBox::Yes);
    choose(bar()->mDeleteCategory);
    // The shown list holds the question and then the error, so the error is the last entry.
    QCOMPARE(MessageBox::shown().last(), "Couldn't delete the category. Error: kept");
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE CategoryID = 4").toInt(), 1);
    // The reminder stays both in the file and in the list shown, so the failed delete removed
    // nothing.
    QCOMPARE(main.NagModel->rowCount(), 1);
}

// Runs the same paste test through the new-category window and through the change-category window.
void TestCategories::namesAreStoredOnOneLine_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("new category") << "new";
    QTest::newRow("change category") << "change";
}

void TestCategories::namesAreStoredOnOneLine() {
    QFETCH(QString, window);
    start();
    OpenMain main(app());
    // The enabling string is recorded before any window opens. deleteLastCategory compares against
    // this state.
    QCOMPARE(fileEnabling(), "11101");
    (window == "new" ? bar()->mNewCategory : bar()->mChangeCategory)->trigger();
    QWidget* dialog = window == "new" ? static_cast<QWidget*>(app().newCategoryWindow())
                                      : static_cast<QWidget*>(app().editCategoryWindow());
    QVERIFY(dialog);
    QVERIFY(inFront(dialog));
    nameField(dialog)->setFocus();
    nameField(dialog)->clear();
    // The pasted text holds a CR LF pair, a lone LF and a tab between the words.
    QGuiApplication::clipboard()->setText("Swing\r\ntrades\n\tonly");
    QTest::keyClick(nameField(dialog), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(nameField(dialog)->text().simplified(), "Swing trades only"); // as pasted, breaks and all
    // Saving must turn each run of breaks and tabs into one space: "Swing\r\ntrades\n\tonly" is
    // stored as "Swing trades only".
    saveButton(dialog)->click();

    QVERIFY(MessageBox::shown().isEmpty());
    // The seed has only ID 1. So max(ID) is the renamed row in the "change" case and the newly
    // added row in the "new" case.
    const QString id = m_peek->value("SELECT max(ID) FROM Category").toString();
    QCOMPARE(m_peek->value("SELECT Name FROM Category WHERE ID = ?", {id}).toString(), "Swing trades only");
    QVERIFY(categoryNames(main.window).contains("Swing trades only"));
}

KESTRELVANE_TEST_MAIN(TestCategories)
#include "tst_categories.moc"
