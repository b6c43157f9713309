// Changing the list: switching reminders, editing their text in place, dragging them into a new order,
// adding and deleting them, and what happens when the database refuses a write.
#include "main_window/Main.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"

#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using testsupport::openEditor;
using testsupport::OpenMain;
using testsupport::Peek;
using testsupport::storeReminders;
using testsupport::TestFolder;

namespace {

// The text Add gives a new reminder; the add tests look for it both in the list and in the stored
// row.
const QString kPlaceholder = QStringLiteral("Click here and type your reminder.");

// The row the open editor is on, or -1.
int editorRow(const OpenMain& main) {
    QLineEdit* editor = openEditor();
    // An editor that is open somewhere other than the reminder list counts as no editor, so the
    // answer is -1.
    if (!editor || !main.NagList->isAncestorOf(editor))
        return -1;
    // indexAt expects viewport coordinates. A view's editors sit in its viewport, so the centre of
    // the editor's geometry falls inside the cell it covers.
    return main.NagList->indexAt(editor->geometry().center()).row();
}

} // namespace

// The checks below expect these four texts stored as IDs 11 to 14, all switched on, in category 1,
// with TheOrder 0 to 3.
class TestEditing : public testsupport::WindowTest {
    Q_OBJECT

public:
    TestEditing() : WindowTest({"alpha", "beta", "gamma", "delta"}) {}

private slots:
    void switchWritesOnlyItsRow();
    void orderColumnNeverEdits();
    void returnWritesOnce();
    void leavingWithoutTypingWritesNothing();
    void arrowsAndTabMoveTheEditor_data();
    void arrowsAndTabMoveTheEditor();
    void downStoresTheRowLeft();
    void closingStoresTheEditedRow();
    void textRoundTripsExactly();
    void savingARemovedRecordWritesNothing();

    // Reordering, done here through the model's own mime data rather than through a mouse drag.
    void dropMovesAndRenumbers();
    void dropInPlaceChangesNothing();
    void startUpRenumbersTheShownCategoryOnly();

    // Adding and deleting, with the question asked and the message boxes shown.
    void addToEmptyCategory();
    void addAppendsAfterTheOthers();
    void addWithoutCategory();
    void deleteWithoutSelection();
    void deleteQuestion_data();
    void deleteQuestion();
    void deleteMiddleOfThree();
    void deleteOnlyRowThenAdd();

    // Each action, run against a database whose trigger refuses one kind of statement.
    void failedWrites_data();
    void failedWrites();

private:
    // Counts the writes to column Reminder of Nag from here on.
};

void TestEditing::switchWritesOnlyItsRow() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // A click on column 0 of row 1 switches that reminder off and selects the row; only ID 12
    // changes in the database.
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(1, 0));
    QCOMPARE(m_peek->rows("SELECT ID, OnOff FROM Nag ORDER BY ID"),
             (QList<QVariantList>{{11, "on"}, {12, "off"}, {13, "on"}, {14, "on"}}));
    QVERIFY(!main.NagModel->at(1).on);
    QCOMPARE(main.selectedRow(), 1);
    // A second click on the same cell switches it back on, so column 0 toggles.
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(1, 0));
    QCOMPARE(m_peek->value("SELECT OnOff FROM Nag WHERE ID = 12").toString(), "on");
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestEditing::orderColumnNeverEdits() {
    // From here on, each write to Nag.Reminder is logged as its ID and new text joined by a bar,
    // and updates() returns the log. returnWritesOnce expects "12|beta!".
    QVERIFY(m_peek->logUpdates("Nag", "Reminder", {"ID", "Reminder"}));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // A click on column 1 selects row 2 but opens no editor.
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(2, 1));
    QCOMPARE(editorRow(main), -1);
    QCOMPARE(main.selectedRow(), 2);
    QTest::keyClicks(main.NagList, "xyz");
    QCOMPARE(m_peek->updates().size(), 0);
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE OnOff = 'on'").toInt(), 4);
}

void TestEditing::returnWritesOnce() {
    QVERIFY(m_peek->logUpdates("Nag", "Reminder", {"ID", "Reminder"}));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // A single click on column 2, the text column, opens the editor at once.
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(1, 2));
    QCOMPARE(editorRow(main), 1);
    QCOMPARE(main.selectedRow(), 1);
    // The editor opens with its text selected, so End comes first; "!" is then added to "beta"
    // instead of replacing it.
    QTest::keyClick(openEditor(), Qt::Key_End);
    QTest::keyClicks(openEditor(), "!");
    QTest::keyClick(openEditor(), Qt::Key_Return);
    QTRY_COMPARE(m_peek->value("SELECT Reminder FROM Nag WHERE ID = 12").toString(), "beta!");
    // Return has already closed the editor and written once. Moving focus afterwards must not
    // write the same text a second time, so the log holds exactly one entry.
    main.tfSeconds->setFocus(); // the editor is gone; focus leaving writes nothing more
    QApplication::processEvents();
    QCOMPARE(m_peek->updates(), QStringList{"12|beta!"});
    QCOMPARE(main.NagModel->at(1).text, "beta!");
}

void TestEditing::leavingWithoutTypingWritesNothing() {
    QVERIFY(m_peek->logUpdates("Nag", "Reminder", {"ID", "Reminder"}));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(0, 2));
    QCOMPARE(editorRow(main), 0);
    // Focus leaving an untouched editor closes it without a write.
    main.tfSeconds->setFocus();
    QApplication::processEvents();
    QCOMPARE(editorRow(main), -1);
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(2, 2));
    // Return on an unchanged editor also closes it, and nothing is written.
    QTest::keyClick(openEditor(), Qt::Key_Return);
    QTRY_COMPARE(editorRow(main), -1);
    QCOMPARE(m_peek->updates().size(), 0);
}

void TestEditing::arrowsAndTabMoveTheEditor_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // From row 1, Down moves the editor to row 2.
    QTest::newRow("Down") << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
    // Up on the first row and Down on the last row leave the editor where it is.
    QTest::newRow("Up on the first row") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("Down on the last row") << 3 << int(Qt::Key_Down) << 3;
    // Tab does not move to another row.
    QTest::newRow("Tab stays") << 1 << int(Qt::Key_Tab) << 1;
}

void TestEditing::arrowsAndTabMoveTheEditor() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(from, 2));
    QCOMPARE(editorRow(main), from);
    // The key column is stored as an int and cast back to Qt::Key here.
    QTest::keyClick(openEditor(), Qt::Key(key));
    QTRY_COMPARE(editorRow(main), to);
    QCOMPARE(main.selectedRow(), to);
    // The editor reopened on the new row holds that row's own text, not the text of the row it
    // left.
    QCOMPARE(openEditor()->text(), main.NagModel->at(to).text);
    // Other keys type (over the text, which an editor opens selected).
    QTest::keyClicks(openEditor(), "Q");
    // The text was selected, so a single "Q" replaces all of it.
    QCOMPARE(openEditor()->text(), "Q");
}

void TestEditing::downStoresTheRowLeft() {
    QVERIFY(m_peek->logUpdates("Nag", "Reminder", {"ID", "Reminder"}));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(0, 2));
    // The whole text is selected so that the typed word replaces "alpha".
    openEditor()->selectAll();
    QTest::keyClicks(openEditor(), "first");
    QTest::keyClick(openEditor(), Qt::Key_Down);
    QTRY_COMPARE(editorRow(main), 1);
    // Leaving row 0 with Down stores what was typed there, and only that row.
    QCOMPARE(m_peek->updates(), QStringList{"11|first"});
    QTest::keyClick(openEditor(), Qt::Key_Down);
    QTRY_COMPARE(editorRow(main), 2);
    // Leaving row 1, where nothing was typed, adds no second write.
    QCOMPARE(m_peek->updates().size(), 1);
}

void TestEditing::closingStoresTheEditedRow() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(1, 2));
    openEditor()->selectAll();
    QTest::keyClicks(openEditor(), "pending");
    // The selection moves on without the editor (as a program might); the edited row is still row 1.
    main.NagList->selectionModel()->select(main.NagModel->index(3, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The editor is still on row 1 even though the selection is now on row 3.
    QCOMPARE(editorRow(main), 1);
    // Closing the window with the editor open stores its text in the row the editor was on (ID
    // 12), not in the selected row.
    main.close();
    QCOMPARE(m_peek->rows("SELECT Reminder FROM Nag ORDER BY ID"),
             (QList<QVariantList>{{"alpha"}, {"pending"}, {"gamma"}, {"delta"}}));
}

void TestEditing::textRoundTripsExactly() {
    // Quote marks of both kinds, statement-like text and non-ASCII letters must all be stored and
    // read back character for character.
    const QString typed = QStringLiteral("It's \"ünïcödé\" -- 'x'); DROP TABLE Nag; 日本");
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(2, 2));
    // Pasted over the selected text, as a user would bring in what QTest cannot type.
    QGuiApplication::clipboard()->setText(typed);
    QTest::keyClick(openEditor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(openEditor()->text(), typed);
    QTest::keyClick(openEditor(), Qt::Key_Return);
    QTRY_COMPARE(m_peek->value("SELECT Reminder FROM Nag WHERE ID = 13").toString(), typed);
    main.close();
    // A fresh window reads the text back from the database, not from the first window's model.
    OpenMain again(app());
    QCOMPARE(again.NagModel->at(2).text, typed);
    // The statement-like text changed nothing else: the table still holds its four rows.
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag").toInt(), 4);
}

void TestEditing::savingARemovedRecordWritesNothing() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // The record is removed behind the open window's back, so row 1 still shows it.
    QVERIFY(m_peek->exec("DELETE FROM Nag WHERE ID = 12"));
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(1, ReminderModel::TextColumn));
    QVERIFY(openEditor());
    openEditor()->setText("orphan");
    QTest::keyClick(openEditor(), Qt::Key_Return);
    // Saving over the missing record shows no message, and does not bring the record back under
    // the new text.
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag").toInt(), 3);
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE Reminder = 'orphan'").toInt(), 0);
}

void TestEditing::dropMovesAndRenumbers() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    ReminderModel* model = main.NagModel;
    // The mime data for row 3 is dropped at row 0, which moves "delta" to the top.
    std::unique_ptr<QMimeData> drag(model->mimeData({model->index(3, ReminderModel::TextColumn)}));
    model->dropMimeData(drag.get(), Qt::MoveAction, 0, 0, {});
    QVERIFY(main.tReorder->isActive());
    QCOMPARE(main.texts(), (QStringList{"delta", "alpha", "beta", "gamma"}));
    QTRY_COMPARE(main.orderColumn(), (QStringList{"1", "2", "3", "4"}));
    // The Order column counts from 1, while TheOrder is stored from 0.
    QCOMPARE(m_peek->rows("SELECT Reminder, TheOrder FROM Nag ORDER BY TheOrder"),
             (QList<QVariantList>{{"delta", 0}, {"alpha", 1}, {"beta", 2}, {"gamma", 3}}));

    // Another category and back: the moved order stays.
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Another')"));
    // Category 2 has no reminders, so switching to it empties the list.
    main->showSavedCategory(2, false);
    QCOMPARE(main.pmCategory->currentText(), "Another");
    QCOMPARE(main.NagModel->rowCount(), 0);
    // Returning to the first category reloads its reminders, and they come back in the moved
    // order.
    main.pmCategory->setCurrentIndex(1);
    QCOMPARE(main.texts(), (QStringList{"delta", "alpha", "beta", "gamma"}));
}

void TestEditing::dropInPlaceChangesNothing() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    ReminderModel* model = main.NagModel;
    std::unique_ptr<QMimeData> drag(model->mimeData({model->index(1, ReminderModel::TextColumn)}));
    model->dropMimeData(drag.get(), Qt::MoveAction, 2, 0, {}); // just below itself
    // A row dropped just below itself is dropped into the same place.
    QVERIFY(!main.tReorder->isActive());                       // nothing moved, nothing to store
    QCOMPARE(main.texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    // The stored orders stay 0 to 3 by ID.
    QCOMPARE(m_peek->rows("SELECT TheOrder FROM Nag ORDER BY ID"), (QList<QVariantList>{{0}, {1}, {2}, {3}}));
}

void TestEditing::startUpRenumbersTheShownCategoryOnly() {
    // Ties and gaps in the shown category: IDs 11 to 14 hold 5, 5, 9 and 20.
    QVERIFY(m_peek->exec("UPDATE Nag SET TheOrder = CASE ID WHEN 11 THEN 5 WHEN 12 THEN 5 WHEN 13 THEN 9 ELSE 20 END"));
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Zulu')"));
    // Category 2 also has a tie, with both of its reminders at 7.
    QVERIFY(m_peek->exec("INSERT INTO Nag (ID, Reminder, OnOff, CategoryID, TheOrder) VALUES (31, 'z1', 'on', 2, 7)"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (ID, Reminder, OnOff, CategoryID, TheOrder) VALUES (32, 'z2', 'on', 2, 7)"));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // Start-up renumbers the shown category to 0 to 3, shown as 1 to 4.
    QCOMPARE(main.orderColumn(), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(m_peek->rows("SELECT TheOrder FROM Nag WHERE CategoryID = 1 ORDER BY TheOrder"),
             (QList<QVariantList>{{0}, {1}, {2}, {3}}));
    main.pmCategory->setCurrentIndex(1);
    // Category 2 is shown as stored plus one (7 is shown as 8), and its stored values stay 7 and
    // 7, so only the category shown at start-up was renumbered.
    QCOMPARE(main.orderColumn(), (QStringList{"8", "8"}));
    QCOMPARE(m_peek->rows("SELECT TheOrder FROM Nag WHERE CategoryID = 2"), (QList<QVariantList>{{7}, {7}}));
}

void TestEditing::addToEmptyCategory() {
    QVERIFY(m_peek->exec("DELETE FROM Nag"));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    QTest::mouseClick(main.pbAdd, Qt::LeftButton);
    QCOMPARE(main.texts(), QStringList{kPlaceholder});
    QVERIFY(main.NagModel->at(0).on);
    QCOMPARE(main.orderColumn(), QStringList{"1"});
    QCOMPARE(main.selectedRow(), 0);
    const auto rows = m_peek->rows("SELECT ID, Reminder, OnOff, Interval, CategoryID, TheOrder FROM Nag");
    QCOMPARE(rows.size(), 1);
    // The new row is the placeholder, switched on, with interval 60, in category 1, at TheOrder 0.
    QCOMPARE(rows.first().mid(1), (QVariantList{kPlaceholder, "on", 60, 1, 0}));
    // The model keeps the ID the database gave the row, so later writes can find it.
    QCOMPARE(main.NagModel->at(0).id, rows.first().first().toLongLong());
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestEditing::addAppendsAfterTheOthers() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    main.pbAdd->click();
    main.pbAdd->click();
    // Two adds append TheOrder 4 and 5 after the four reminders; the second new row is the one
    // selected.
    QCOMPARE(main.orderColumn(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(main.selectedRow(), 5);
    QCOMPARE(m_peek->rows("SELECT Reminder, TheOrder FROM Nag ORDER BY TheOrder"),
             (QList<QVariantList>{
                 {"alpha", 0}, {"beta", 1}, {"gamma", 2}, {"delta", 3}, {kPlaceholder, 4}, {kPlaceholder, 5}}));
    QVERIFY(main.NagModel->at(4).id != main.NagModel->at(5).id);
    // Each add got its own ID, even though both rows hold the same text.
    QCOMPARE(m_peek->value("SELECT count(DISTINCT ID) FROM Nag").toInt(), 6);
}

void TestEditing::addWithoutCategory() {
    // With no category there is nothing to show; the four Nag rows stay in the database but none
    // appear in the list.
    QVERIFY(m_peek->exec("DELETE FROM Category"));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    main.pbAdd->click();
    QCOMPARE(MessageBox::shown(), QStringList{"Please select a category first."});
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag").toInt(), 4);
    QCOMPARE(main.NagModel->rowCount(), 0);
}

void TestEditing::deleteWithoutSelection() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    main.NagList->clearSelection();
    main.pbDelete->click();
    QCOMPARE(MessageBox::shown(), QStringList{"Please click on a reminder first."});
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag").toInt(), 4);
    QCOMPARE(main.NagModel->rowCount(), 4);
}

void TestEditing::deleteQuestion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("question");
    // The question quotes the first 20 characters and always appends "...". Here "Never average a
    // losing position." is cut to "Never average a losi".
    QTest::newRow("longer than 20") << "Never average a losing position."
                                    << "Are you sure that you want to delete 'Never average a losi...' ?";
    // Exactly 20 characters are kept whole and still get "...".
    QTest::newRow("exactly 20") << "12345678901234567890"
                                << "Are you sure that you want to delete '12345678901234567890...' ?";
    // A short text gets "..." after its own full stop, which gives four dots.
    QTest::newRow("short") << "Cut losses."
                           << "Are you sure that you want to delete 'Cut losses....' ?";
}

void TestEditing::deleteQuestion() {
    QFETCH(QString, text);
    QFETCH(QString, question);
    QVERIFY(m_peek->exec("UPDATE Nag SET Reminder = ? WHERE ID = 12", {text}));
    QVERIFY(m_peek->exec("UPDATE Nag SET TheOrder = 9 WHERE ID = 14")); // a gap the renumbering closes
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    main.selectRow(1);
    // Answering No keeps the reminder, the list and the selection as they were.
    MessageBox::setNextAnswer(MessageBox::No);
    QTest::mouseClick(main.pbDelete, Qt::LeftButton);
    QCOMPARE(MessageBox::shown(), QStringList{question});
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag").toInt(), 4);
    QCOMPARE(main.NagModel->rowCount(), 4);
    QCOMPARE(main.selectedRow(), 1);
    // Stored orders 0, 1, 2, 9 became 0 to 3 when the window opened, not because of any delete.
    QCOMPARE(m_peek->rows("SELECT TheOrder FROM Nag ORDER BY ID"), (QList<QVariantList>{{0}, {1}, {2}, {3}}));
}

void TestEditing::deleteMiddleOfThree() {
    // The database now holds just these three reminders.
    QVERIFY(storeReminders(m_folder->dbFile(), {"one", "two", "three"}));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    main.selectRow(1);
    MessageBox::setNextAnswer(MessageBox::Yes);
    main.pbDelete->click();
    QCOMPARE(main.texts(), (QStringList{"one", "three"}));
    QCOMPARE(main.orderColumn(), (QStringList{"1", "2"}));
    // After "two" is deleted, the selection goes to row 0, and the two rows left are stored as 0
    // and 1.
    QCOMPARE(main.selectedRow(), 0);
    QCOMPARE(m_peek->rows("SELECT Reminder, TheOrder FROM Nag ORDER BY TheOrder"),
             (QList<QVariantList>{{"one", 0}, {"three", 1}}));
}

void TestEditing::deleteOnlyRowThenAdd() {
    QVERIFY(storeReminders(m_folder->dbFile(), {"only"}));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // No row is selected by hand here: the delete goes through, so the only row is already
    // selected when the window opens.
    MessageBox::setNextAnswer(MessageBox::Yes);
    main.pbDelete->click();
    QCOMPARE(main.NagModel->rowCount(), 0);
    // With the list empty, nothing is selected.
    QCOMPARE(main.selectedRow(), -1);
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag").toInt(), 0);
    main.pbAdd->click();
    QCOMPARE(main.orderColumn(), QStringList{"1"});
    // An add after the last row was deleted starts again at TheOrder 0.
    QCOMPARE(m_peek->value("SELECT TheOrder FROM Nag").toInt(), 0);
}

void TestEditing::failedWrites_data() {
    QTest::addColumn<QString>("refused"); // the statement kind a trigger refuses
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    const QString failed = QStringLiteral("Couldn't save your change. Error: read-only for the test");
    QTest::newRow("switch") << "UPDATE"
                            << "switch" << failed;
    QTest::newRow("text") << "UPDATE"
                          << "text" << failed;
    QTest::newRow("move") << "UPDATE"
                          << "move" << failed;
    QTest::newRow("delete") << "DELETE"
                            << "delete" << failed;
    // The message as the program has always said it (its typo too), and the database's reason after it.
    const QString notAdded = QStringLiteral("Someting went wrong. New reminder not added to database. Error: "
                                            "read-only for the test");
    QTest::newRow("add") << "INSERT"
                         << "add" << notAdded;
    QTest::newRow("add, renumbering refused") << "UPDATE"
                                              << "add" << notAdded;
}

void TestEditing::failedWrites() {
    QFETCH(QString, refused);
    QFETCH(QString, action);
    QFETCH(QString, message);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    const auto before = m_peek->rows("SELECT * FROM Nag ORDER BY ID");
    // SQLite's RAISE(ABORT, ...) stops the statement with this text, and the program's message
    // ends with it after "Error: ".
    QVERIFY(m_peek->exec(QStringLiteral("CREATE TRIGGER Refuse BEFORE %1 ON Nag "
                                        "BEGIN SELECT RAISE(ABORT, 'read-only for the test'); END")
                             .arg(refused)));
    QVERIFY(main.change(action));
    QVERIFY(MessageBox::shown().contains(message));
    // Nothing stored, and the list shows what the database holds.
    QCOMPARE(m_peek->rows("SELECT * FROM Nag ORDER BY ID"), before);
    auto shown = [&main] {
        QStringList rows;
        for (const Reminder& r : main.NagModel->reminders())
            rows << r.text + (r.on ? " on" : " off");
        return rows;
    };
    // The list may be reloaded after the message, so QTRY waits. Even after a failed switch, beta
    // shows as on again, matching the database.
    QTRY_COMPARE(shown(), (QStringList{"alpha on", "beta on", "gamma on", "delta on"}));
    // After the refused write, the selection stays on row 1.
    QCOMPARE(main.selectedRow(), 1);
}

KESTRELVANE_TEST_MAIN(TestEditing)
#include "tst_editing.moc"
