// What assistive technology reads of the windows and their controls, and the reminder list used from the
// keyboard alone.
#include "categories/EditCategory.h"
#include "categories/NewCategory.h"
#include "main_window/Main.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "support/FakeSpeaker.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"
#include "widgets/Notice.h"
#include "windows/About.h"
#include "windows/Hint1.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using testsupport::openEditor;
using testsupport::OpenMain;
using testsupport::Peek;
using testsupport::storeReminders;
using testsupport::TestFolder;

namespace {

// A fixed clock reading to start from, so countdown values depend only on later Clock::advance
// calls.
const QDateTime kPressed(QDate(2026, 3, 2), QTime(9, 30, 0));
// Texts with their stored order, sorted by it; tests compare this with (text, index) pairs, so the
// stored order must start at 0 with no gaps.
const QString kOrder = QStringLiteral("SELECT Reminder, TheOrder FROM Nag ORDER BY TheOrder");

// Aborts the whole run rather than failing one test, because every caller dereferences the
// interface straight away.
QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// Selects a row and puts the keyboard focus on one of its cells, as the arrow keys leave it.
void focusCell(const OpenMain& main, int row, int column) {
    // ClearAndSelect with Rows selects the whole row, so selectedRow() reads the row while
    // currentIndex() keeps the column that was asked for.
    main.NagList->setFocus();
    main.NagList->selectionModel()->setCurrentIndex(main.NagModel->index(row, column),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The cell editor is recognised as the focused line edit inside the list; it is null when the
// focus is elsewhere, and that is how the tests tell that no editor is open.
QLineEdit* openEditor(const OpenMain& main) {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && main.NagList->isAncestorOf(editor) ? editor : nullptr;
}

// The row the open editor is on, or -1.
int editorRow(const OpenMain& main) {
    // The editor carries no model index, so its row comes from its centre, which lies in the
    // viewport's coordinates, as indexAt() expects.
    QLineEdit* editor = openEditor(main);
    return editor ? main.NagList->indexAt(editor->geometry().center()).row() : -1;
}

// The window a table row names, opened as the program opens it.
QWidget* openWindow(App& app, const QString& which, const OpenMain& main) {
    // "main" returns the window already open; every other name goes through the app's own opening
    // call, so hooks and placement run as they do in the program; an unknown name aborts instead
    // of returning null.
    if (which == "main")
        return main.window;
    if (which == "About")
        return app.openAbout();
    if (which == "Hint")
        return app.openHint(main.window);
    if (which == "new category")
        return app.openNewCategory();
    if (which == "change category")
        return app.openEditCategory(1);
    qFatal("no window %s", qPrintable(which));
}

// What reports the focus among `root` and everything under it, by role and name.
void collectFocused(QAccessibleInterface* root, QStringList& found) {
    // Each entry holds a role number and a name, so two objects that both claim the focus show up
    // as two entries; the recursion visits every child and skips null ones.
    if (root->state().focused)
        found << QStringLiteral("%1 '%2'").arg(root->role()).arg(root->text(QAccessible::Name));
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i))
            collectFocused(child, found);
    }
}

} // namespace

// Each test starts from a database of the four reminders alpha, beta, gamma and delta in that
// order; the tests rely on rows 0 to 3 having IDs 11 to 14 (ID 12 is beta).
class TestAccessibility : public testsupport::WindowTest {
    Q_OBJECT

public:
    TestAccessibility() : WindowTest({"alpha", "beta", "gamma", "delta"}) {}

private slots:
    // Each _data slot fills a table, and Qt Test runs the slot of the same name once for each of
    // its rows.
    void controlsReadWhatTheyShow_data();
    void controlsReadWhatTheyShow();
    void startStopAndCountdownFollowTheScreen();
    void cycleMovesNoFocus();
    void switchIsSaidInWords();
    void windowsReadAsWindows_data();
    void windowsReadAsWindows();
    void escapeCloses_data();
    void escapeCloses();
    void tabReachesEveryControlInOrder();
    void oneObjectHasTheFocus_data();
    void oneObjectHasTheFocus();
    void focusIsVisible_data();
    void focusIsVisible();

    void spaceSwitches_data();
    void spaceSwitches();
    void f2OpensTheText_data();
    void f2OpensTheText();
    void altArrowsMove_data();
    void altArrowsMove();
    void aRefusedMoveStoresNothing();
    void deleteKeyAsks_data();
    void deleteKeyAsks();
    void keysChangeNothingWhileTheCycleRuns_data();
    void keysChangeNothingWhileTheCycleRuns();
    void keysInAnOpenEditorStayTheEditors_data();
    void keysInAnOpenEditorStayTheEditors();

private:
    // Every column of every row in ID order, taken before and after an action to show that nothing
    // stored changed.
    QList<QVariantList> everything() { return m_peek->rows("SELECT * FROM Nag ORDER BY ID"); }
};

void TestAccessibility::controlsReadWhatTheyShow_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value"); // null: not checked
    QTest::addColumn<bool>("focusable");
    // A combo box is named by the item it shows; what it is for is its tooltip.
    QTest::newRow("category") << "pmCategory" << int(QAccessible::ComboBox) << "Trading Reminders"
                              << "Category List"
                              << "Trading Reminders" << true;
    QTest::newRow("Add") << "pbAdd" << int(QAccessible::Button) << "Add"
                         << "Add a new reminder" << QString() << true;
    QTest::newRow("Delete") << "pbDelete" << int(QAccessible::Button) << "Delete"
                            << "Delete the selected reminder" << QString() << true;
    // Pressed while the cycle runs; Qt 6.4 gives a checkable button the role of a check box.
    QTest::newRow("Start") << "pbStart" << int(QAccessible::CheckBox) << "Start"
                           << "Start or stop speaking the reminders" << QString() << true;
    // The list has no description, and its value is not checked.
    QTest::newRow("list") << "NagList" << int(QAccessible::Table) << "Reminders" << QString() << QString() << true;
    // The interval field is named by its caption and unit read together, and its value is the
    // number it holds.
    QTest::newRow("interval") << "tfSeconds" << int(QAccessible::EditableText) << "Remind every how many seconds"
                              << "seconds"
                              << "60" << true;
    // Captions are not focusable: a screen reader reaches them by reading, not by Tab.
    QTest::newRow("interval's caption") << "lbRemind" << int(QAccessible::StaticText) << "Remind every" << QString()
                                        << QString() << false;
    QTest::newRow("interval's unit") << "lbSeconds" << int(QAccessible::StaticText) << "seconds." << QString()
                                     << QString() << false;
    // The countdown reads 0 seconds while the cycle is not running.
    QTest::newRow("countdown") << "lbCountdown" << int(QAccessible::StaticText) << "Next reminder in 0 seconds."
                               << "Countdown to the next reminder" << QString() << false;
}

void TestAccessibility::controlsReadWhatTheyShow() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, value);
    QFETCH(bool, focusable);
    OpenMain main(app());
    auto* widget = main.window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = accessible(widget);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    // A null value skips the check; an empty but non-null one would require an empty value.
    if (!value.isNull())
        QCOMPARE(iface->text(QAccessible::Value), value);
    QVERIFY(!iface->state().invisible);
    QVERIFY(!iface->state().disabled);
    QCOMPARE(bool(iface->state().focusable), focusable);
    // Reachable from the window, as a screen reader walks the tree.
    QAccessibleInterface* parent = iface;
    // Climbs parent() up to the window; reaching null instead fails, which means the control is
    // cut off from the tree a screen reader walks.
    while (parent && parent->object() != main.window)
        parent = parent->parent();
    QVERIFY(parent);
}

void TestAccessibility::startStopAndCountdownFollowTheScreen() {
    // The clock is set before the window opens, so every countdown below counts from a known
    // moment.
    Clock::set(kPressed);
    OpenMain main(app());
    QAccessibleInterface* start = accessible(main.pbStart);
    QAccessibleInterface* countdown = accessible(main.lbCountdown);
    QAccessibleInterface* list = accessible(main.NagList);
    QCOMPARE(start->text(QAccessible::Name), "Start");
    // The countdown is the window's status bar, which a screen reader reads on demand, as text as well as by
    // name (newer screen readers read a status bar's content only as text).
    QCOMPARE(countdown->parent()->role(), QAccessible::StatusBar);
    // Reads the whole text through the text interface; when there is none, a marker string makes
    // the comparison fail with a readable message.
    const auto readsAsText = [countdown] {
        QAccessibleTextInterface* text = countdown->textInterface();
        return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text interface)");
    };
    QCOMPARE(readsAsText(), "Next reminder in 0 seconds.");

    main.pbStart->setFocus();
    main.tfSeconds->setText("0");
    // Space on the focused button presses it as the keyboard does; an interval of 0 is refused
    // with a message, and the button must not stay checked.
    QTest::keyClick(main.pbStart, Qt::Key_Space); // refused: the button comes up again
    QCOMPARE(MessageBox::shown(), QStringList{"Please enter a number > 0."});
    QVERIFY(!start->state().checked);
    main.tfSeconds->setText("60");
    // With 60 seconds the first reminder is spoken at once.
    QTest::keyClick(main.pbStart, Qt::Key_Space);
    QCOMPARE(m_speaker->spoken, QStringList{"alpha"});
    QCOMPARE(start->text(QAccessible::Name), "Stop");
    QVERIFY(start->state().checked);
    QCOMPARE(start->text(QAccessible::Description), "Start or stop speaking the reminders");
    QVERIFY(list->state().disabled);
    // One tick after 5 seconds reads 60 − 5 = 55; after 17 more it reads 60 − 22 = 38.
    Clock::advance(5);
    main.cycle->tCountdown_Action();
    QCOMPARE(countdown->text(QAccessible::Name), "Next reminder in 55 seconds.");
    QCOMPARE(readsAsText(), "Next reminder in 55 seconds.");
    Clock::advance(17);
    main.cycle->tCountdown_Action();
    // The accessible name follows the label's text at each tick, not a copy taken once.
    QCOMPARE(countdown->text(QAccessible::Name), main.lbCountdown->text());
    QCOMPARE(countdown->text(QAccessible::Name), "Next reminder in 38 seconds.");

    // Stopping puts the countdown back to 0 seconds and enables the list again.
    QTest::keyClick(main.pbStart, Qt::Key_Space);
    QCOMPARE(start->text(QAccessible::Name), "Start");
    QVERIFY(!start->state().checked);
    QCOMPARE(countdown->text(QAccessible::Name), "Next reminder in 0 seconds.");
    QVERIFY(!list->state().disabled);
}

void TestAccessibility::cycleMovesNoFocus() {
    Clock::set(kPressed);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    focusCell(main, 2, ReminderModel::OnColumn); // the keyboard's place in the list: not where the run starts
    // The selection goes on row 0 while the current index stays on row 2, so the run starts from
    // the selection, not from the keyboard's place.
    main.NagList->selectionModel()->select(main.NagModel->index(0, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    main.pbStart->setFocus();
    QTest::keyClick(main.pbStart, Qt::Key_Space);
    // Start speaks alpha, and three ticks of 60 seconds speak beta, gamma and delta, which leaves
    // the selection on row 3.
    for (int tick = 0; tick < 3; ++tick) {
        Clock::advance(60);
        main.cycle->NagTimer_Action();
    }
    QCOMPARE(m_speaker->spoken, (QStringList{"alpha", "beta", "gamma", "delta"}));
    QCOMPARE(main.selectedRow(), 3); // the selection walks the list...
    // ...and the view's current index stays out of it: a move of the current index is what the toolkit tells a
    // screen reader as a move of the focus, which would have it read each reminder over the program's voice.
    QVERIFY(!main.NagList->currentIndex().isValid());
    QCOMPARE(QApplication::focusWidget(), main.pbStart);

    QTest::keyClick(main.pbStart, Qt::Key_Space); // Stop
    QCOMPARE(QApplication::focusWidget(), main.pbStart);
    // Stopping must not set a current index either.
    QVERIFY(!main.NagList->currentIndex().isValid());
    // Back in the list, the keyboard starts at the reminder spoken last.
    main.NagList->setFocus();
    QCOMPARE(main.NagList->currentIndex().row(), 3);
    QCOMPARE(main.selectedRow(), 3);
}

void TestAccessibility::switchIsSaidInWords() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // The cell is read through the table interface, as a screen reader reads it, rather than from
    // the model.
    QAccessibleTableInterface* table = accessible(main.NagList)->tableInterface();
    QVERIFY(table);
    // Row 1 is beta, ID 12, whose box starts on.
    QAccessibleInterface* box = table->cellAt(1, ReminderModel::OnColumn);
    QVERIFY(box);
    QCOMPARE(box->text(QAccessible::Name), "on");
    QVERIFY(box->state().checked);

    // A click at the cell's centre switches it, and the stored row must read off at once.
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(1, ReminderModel::OnColumn));
    QCOMPARE(m_peek->value("SELECT OnOff FROM Nag WHERE ID = 12").toString(), "off");
    box = table->cellAt(1, ReminderModel::OnColumn);
    QCOMPARE(box->text(QAccessible::Name), "off");
    QVERIFY(!box->state().checked);
    // The switch is said as a notification that appears, which a screen reader speaks wherever its place is.
    auto* notice = main.window->findChild<Notice*>();
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(accessible(notice)->role(), QAccessible::Notification);
    QCOMPARE(accessible(notice)->text(QAccessible::Name), "off");
}

void TestAccessibility::windowsReadAsWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<int>>("roles"); // what a screen reader announces as a window
    QTest::addColumn<QString>("title");
    // Only the main window reads as a window; each secondary window must read as a dialog named by
    // its title.
    const QList<int> window{QAccessible::Window};
    const QList<int> dialog{QAccessible::Dialog};
    QTest::newRow("main") << "main" << window << "Kestrelvane";
    QTest::newRow("About") << "About" << dialog << "About Kestrelvane";
    QTest::newRow("Hint") << "Hint" << dialog << "Hint";
    QTest::newRow("new category") << "new category" << dialog << "Make a New Category";
    QTest::newRow("change category") << "change category" << dialog << "Change Category";
}

void TestAccessibility::windowsReadAsWindows() {
    QFETCH(QString, window);
    QFETCH(QList<int>, roles);
    QFETCH(QString, title);
    OpenMain main(app());
    QWidget* shown = openWindow(app(), window, main);
    QCOMPARE(shown->windowTitle(), title);
    QAccessibleInterface* iface = accessible(shown);
    // roles is a list so that a row could accept more than one role; on failure the message prints
    // the role actually found.
    QVERIFY2(roles.contains(iface->role()), qPrintable(QString::number(iface->role())));
    QCOMPARE(iface->text(QAccessible::Name), title);
    QVERIFY(!iface->state().invisible);
    // One of the application's own windows, where a screen reader looks for them.
    QAccessibleInterface* app = accessible(qApp);
    QCOMPARE(iface->parent(), app);
    bool listed = false;
    for (int i = 0; i < app->childCount(); ++i)
        listed = listed || app->child(i) == iface;
    QVERIFY(listed);
}

void TestAccessibility::escapeCloses_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "About";
    QTest::newRow("Hint") << "Hint";
}

void TestAccessibility::escapeCloses() {
    QFETCH(QString, window);
    OpenMain main(app());
    QPointer<QWidget> shown = openWindow(app(), window, main);
    // A key other than Escape must leave the window open, so the close that follows is Escape's
    // doing.
    QTest::keyClick(shown, Qt::Key_A);
    QVERIFY(shown && shown->isVisible());
    QTest::keyClick(shown, Qt::Key_Escape);
    // The QPointer empties once the window is deleted; QTRY waits because a window that deletes
    // itself on close goes away through the event loop.
    QTRY_VERIFY(!shown);
    // Closing the secondary window must leave the main window open.
    QVERIFY(main.window && main.window->isVisible());
}

void TestAccessibility::tabReachesEveryControlInOrder() {
    OpenMain main(app());
    main.pmCategory->setFocus();
    QStringList reached;
    // Six Tabs from the category selector pass every other control and wrap round to it again.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"pbAdd", "pbDelete", "pbStart", "NagList", "tfSeconds", "pmCategory"}));
    main.NagList->setFocus();
    // Shift+Tab from the list goes back to Start.
    QTest::keyClick(main.NagList, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), main.pbStart);
}

void TestAccessibility::oneObjectHasTheFocus_data() {
    QTest::addColumn<QString>("path"); // how the focus got where it is
    QTest::addColumn<QString>("focus");
    // An empty focus column skips the name check; the tree must still report exactly one focused
    // control.
    QTest::newRow("opened") << ""
                            << "";
    QTest::newRow("from the list to Start") << "list,Start"
                                            << "pbStart";
    QTest::newRow("from the list to the selector") << "list,selector"
                                                   << "pmCategory";
    QTest::newRow("a category chosen in the popup") << "selector,popup"
                                                    << "pmCategory";
    QTest::newRow("back from another window") << "list,About"
                                              << "NagList";
    QTest::newRow("a reminder added") << "list,Add"
                                      << "pbAdd";
    // After reopening, only the count of focused objects is checked, not which control has the
    // focus.
    QTest::newRow("reopened") << "list,reopen"
                              << "";
}

void TestAccessibility::oneObjectHasTheFocus() {
    QFETCH(QString, path);
    QFETCH(QString, focus);
    // Held by unique_ptr so that the "reopen" step can close and replace the window partway
    // through the path.
    auto main = std::make_unique<OpenMain>(app());
    QVERIFY(main->waitForRenumbering());
    // Each comma-separated step moves the focus as a user would; an unknown step does nothing.
    for (const QString& step : path.split(u',', Qt::SkipEmptyParts)) {
        if (step == "list") {
            focusCell(*main, 2, ReminderModel::OnColumn);
        } else if (step == "Start") {
            main->pbStart->setFocus();
        } else if (step == "selector") {
            main->pmCategory->setFocus();
        } else if (step == "popup") {
            // Alt+Down opens the popup and Return picks the highlighted entry, which is the
            // current one, so the index must not change.
            const int chosen = main->pmCategory->currentIndex();
            QTest::keyClick(main->pmCategory, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(QTest::qWaitForWindowExposed(main->pmCategory->view()->window()));
            QTest::keyClick(main->pmCategory->view(), Qt::Key_Return);
            QTRY_VERIFY(!main->pmCategory->view()->isVisible());
            // qWait(0) lets the handlers queued as the popup closes run before the checks.
            QTest::qWait(0);
            QCOMPARE(main->pmCategory->currentIndex(), chosen); // what was chosen stays chosen
            QVERIFY(!main->pmCategory->currentText().isEmpty());
        } else if (step == "About") {
            // About opens and closes, and the main window must be active again before its focus is
            // read.
            QWidget* about = app().openAbout();
            QVERIFY(QTest::qWaitForWindowActive(about));
            about->close();
            QVERIFY(QTest::qWaitForWindowActive(main->window));
        } else if (step == "Add") {
            QTest::mouseClick(main->pbAdd, Qt::LeftButton);
        } else if (step == "reopen") {
            main->close();
            main = std::make_unique<OpenMain>(app());
            QVERIFY(main->waitForRenumbering());
        }
    }
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    if (!focus.isEmpty())
        QCOMPARE(focused->objectName(), focus);
    // found walks the main window and the popup's view, while expected walks only the focused
    // widget, so a second object claiming the focus anywhere else makes the two lists differ.
    QStringList found;
    collectFocused(accessible(main->window), found);
    // The selector's popup is a window of its own that some Qt versions list under the selector.
    collectFocused(accessible(main->pmCategory->view()), found);
    // The control with the focus, and in the list the cell the keyboard is on, as a screen reader expects it.
    QStringList expected;
    collectFocused(accessible(focused), expected);
    QCOMPARE(found, expected);
    // In the list, both the table and its current cell report the focus, hence 2; anywhere else
    // there is 1.
    QCOMPARE(expected.size(), focused == main->NagList ? 2 : 1);
    // Coming back into the list, the keyboard is on the selected reminder, in the column it left.
    if (path.startsWith("list") && !path.endsWith("reopen")) {
        main->NagList->setFocus();
        QCOMPARE(main->NagList->currentIndex().row(), main->selectedRow());
        QCOMPARE(main->NagList->currentIndex().column(), int(ReminderModel::OnColumn));
    }
}

void TestAccessibility::focusIsVisible_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("selected");
    QTest::newRow("box of the selected row") << int(ReminderModel::OnColumn) << true;
    QTest::newRow("order of the selected row") << int(ReminderModel::OrderColumn) << true;
    QTest::newRow("text of the selected row") << int(ReminderModel::TextColumn) << true;
    // Row 2's box is current while row 1 stays selected, the state Ctrl and an arrow leave.
    QTest::newRow("box of a row not selected") << int(ReminderModel::OnColumn) << false;
}

void TestAccessibility::focusIsVisible() {
    QFETCH(int, column);
    QFETCH(bool, selected);
    OpenMain main(app());
    focusCell(main, 1, column);
    if (!selected) // as Ctrl and an arrow leave it
        main.NagList->selectionModel()->setCurrentIndex(main.NagModel->index(2, column), QItemSelectionModel::NoUpdate);
    // The same cell is grabbed with and without the list's focus, so only the focus indicator
    // should differ between the two images.
    const QRect cell = main.NagList->visualRect(main.NagList->currentIndex());
    QCOMPARE(main.selectedRow(), 1);
    QVERIFY(main.NagList->hasFocus());
    const QImage focused = main.NagList->viewport()->grab(cell).toImage();
    main.tfSeconds->setFocus();
    const QImage unfocused = main.NagList->viewport()->grab(cell).toImage();

    // Visible: somewhere in the cell the colour changes by far more than a faint tint.
    int strongest = 0;
    // Takes the largest per-pixel sum of channel differences, which runs from 0 to 765; 255 is one
    // full channel's swing, or 85 on each of three, so white against mid grey (3 × 127 = 381)
    // passes and a tint of 20 per channel (60) fails.
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QColor a = focused.pixelColor(x, y);
            const QColor b = unfocused.pixelColor(x, y);
            strongest = std::max(strongest, std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                                std::abs(a.blue() - b.blue()));
        }
    }
    QVERIFY2(strongest >= 255, qPrintable(QString::number(strongest)));
}

void TestAccessibility::spaceSwitches_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("wasOn");
    QTest::newRow("on the box") << 1 << int(ReminderModel::OnColumn) << true;
    QTest::newRow("on the order") << 2 << int(ReminderModel::OrderColumn) << true;
    QTest::newRow("on the text") << 0 << int(ReminderModel::TextColumn) << true;
    // Row 3 starts off, so Space turns it on.
    QTest::newRow("switched off, on the text") << 3 << int(ReminderModel::TextColumn) << false;
}

void TestAccessibility::spaceSwitches() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, wasOn);
    // IDs run from 11 in row order, so row 1 is ID 12.
    const qint64 id = 11 + row;
    // Written before the window opens, so the model loads the starting state.
    QVERIFY(m_peek->exec("UPDATE Nag SET OnOff = ? WHERE ID = ?", {wasOn ? "on" : "off", id}));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // From here on, each update of Nag is logged by ID and OnOff, so only the key's writes are
    // counted.
    QVERIFY(m_peek->logUpdates("Nag", {}, {"ID", "OnOff"}));
    focusCell(main, row, column);

    QTest::keyClick(main.NagList, Qt::Key_Space);
    QCOMPARE(m_peek->updates(), QStringList{QStringLiteral("%1|%2").arg(id).arg(wasOn ? "off" : "on")});
    QCOMPARE(main.NagModel->at(row).on, !wasOn);
    // All four start on except where the row was set off: turning one off leaves 3 on, and turning
    // the off one on makes 4.
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE OnOff = 'on'").toInt(), wasOn ? 3 : 4);
    QCOMPARE(main.selectedRow(), row);
    QCOMPARE(main.NagList->currentIndex().column(), column);
    // Space switches the reminder on any column without opening the text editor.
    QCOMPARE(editorRow(main), -1);

    // A second Space switches it back: two updates in all, and no message box.
    QTest::keyClick(main.NagList, Qt::Key_Space);
    QCOMPARE(m_peek->value("SELECT OnOff FROM Nag WHERE ID = ?", {id}).toString(), wasOn ? "on" : "off");
    QCOMPARE(m_peek->updates().size(), 2);
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestAccessibility::f2OpensTheText_data() {
    QTest::addColumn<int>("column");
    QTest::newRow("from the box") << int(ReminderModel::OnColumn);
    QTest::newRow("from the order") << int(ReminderModel::OrderColumn);
    QTest::newRow("from the text") << int(ReminderModel::TextColumn);
}

void TestAccessibility::f2OpensTheText() {
    QFETCH(int, column);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    focusCell(main, 1, column);

    // F2 opens the text column's editor whichever column the cell was on, and moves the current
    // index to that column.
    QTest::keyClick(main.NagList, Qt::Key_F2);
    QCOMPARE(editorRow(main), 1);
    QCOMPARE(main.NagList->currentIndex(), main.NagModel->index(1, ReminderModel::TextColumn));
    QLineEdit* editor = openEditor(main);
    QCOMPARE(editor->text(), "beta");
    // End and then typing appends to the text; Return commits and closes the editor, and QTRY
    // waits for the write.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, " rule");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(m_peek->value("SELECT Reminder FROM Nag WHERE ID = 12").toString(), "beta rule");
    QTRY_COMPARE(editorRow(main), -1);
    QCOMPARE(QApplication::focusWidget(), main.NagList);
}

void TestAccessibility::altArrowsMove_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selected");
    const QStringList unchanged{"alpha", "beta", "gamma", "delta"};
    // Alt+Down on row 0 swaps it with row 1, and the selection follows it to row 1.
    QTest::newRow("down from the top, on the text") << 0 << int(ReminderModel::TextColumn) << int(Qt::Key_Down)
                                                    << QStringList{"beta", "alpha", "gamma", "delta"} << 1;
    QTest::newRow("down in the middle, on the order") << 1 << int(ReminderModel::OrderColumn) << int(Qt::Key_Down)
                                                      << QStringList{"alpha", "gamma", "beta", "delta"} << 2;
    QTest::newRow("up from the bottom, on the box")
        << 3 << int(ReminderModel::OnColumn) << int(Qt::Key_Up) << QStringList{"alpha", "beta", "delta", "gamma"} << 2;
    // At either end the move does nothing; selected equals row there, so moves is false.
    QTest::newRow("up at the top") << 0 << int(ReminderModel::TextColumn) << int(Qt::Key_Up) << unchanged << 0;
    QTest::newRow("down at the bottom") << 3 << int(ReminderModel::OnColumn) << int(Qt::Key_Down) << unchanged << 3;
}

void TestAccessibility::altArrowsMove() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(QStringList, order);
    QFETCH(int, selected);
    const bool moves = selected != row;
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    QVERIFY(m_peek->logUpdates("Nag", {}, {"ID", "OnOff"}));
    focusCell(main, row, column);

    QTest::keyClick(main.NagList, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(main.texts(), order);
    QCOMPARE(main.selectedRow(), selected);
    QCOMPARE(main.NagList->currentIndex(), main.NagModel->index(selected, column));
    // tReorder is active right after a real move and must stop by itself; the shown order column
    // counts from 1 while the stored TheOrder counts from 0.
    QCOMPARE(main.tReorder->isActive(), moves);
    QTRY_VERIFY(!main.tReorder->isActive());
    QCOMPARE(main.orderColumn(), (QStringList{"1", "2", "3", "4"}));
    QList<QVariantList> stored;
    for (int i = 0; i < order.size(); ++i)
        stored.append({order.at(i), i});
    QCOMPARE(m_peek->rows(kOrder), stored);
    // A move by one place writes the two reminders that trade places; where nothing moves, nothing is written.
    QCOMPARE(m_peek->updates().size(), moves ? 2 : 0);
    QCOMPARE(QApplication::focusWidget(), main.NagList);
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestAccessibility::aRefusedMoveStoresNothing() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    const auto before = everything();
    // The third of the four writes is refused: the two before it must not stay.
    QVERIFY(m_peek->exec("CREATE TRIGGER Refuse BEFORE UPDATE OF TheOrder ON Nag WHEN new.ID = 12 "
                         "BEGIN SELECT RAISE(ABORT, 'read-only for the test'); END"));
    // The trigger aborts any TheOrder update of ID 12, which is beta on row 1, and this move must
    // write it.
    focusCell(main, 1, ReminderModel::TextColumn);

    QTest::keyClick(main.NagList, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(!main.tReorder->isActive());
    // The trigger's error text reaches the user through the message box.
    QCOMPARE(MessageBox::shown(), QStringList{"Couldn't save your change. Error: read-only for the test"});
    QCOMPARE(everything(), before);
    // The list goes back to the stored order, with beta still selected on row 1.
    QTRY_COMPARE(main.texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    QCOMPARE(main.selectedRow(), 1);
}

void TestAccessibility::deleteKeyAsks_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    const QStringList all{"alpha", "beta", "gamma", "delta"};
    QTest::newRow("Yes, on the text") << int(ReminderModel::TextColumn) << int(MessageBox::Yes)
                                      << QStringList{"alpha", "gamma", "delta"};
    QTest::newRow("Yes, on the box") << int(ReminderModel::OnColumn) << int(MessageBox::Yes)
                                     << QStringList{"alpha", "gamma", "delta"};
    // Answered No, nothing is removed.
    QTest::newRow("No, on the order") << int(ReminderModel::OrderColumn) << int(MessageBox::No) << all;
}

void TestAccessibility::deleteKeyAsks() {
    QFETCH(int, column);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    focusCell(main, 1, column);

    // The next message box is answered in advance, so the key press does not wait on a user.
    MessageBox::setNextAnswer(MessageBox::Answer(answer));
    QTest::keyClick(main.NagList, Qt::Key_Delete);
    QCOMPARE(MessageBox::shown(), QStringList{"Are you sure that you want to delete 'beta...' ?"});
    QCOMPARE(main.texts(), left);
    QList<QVariantList> stored;
    for (int i = 0; i < left.size(); ++i)
        stored.append({left.at(i), i});
    // The reminders that remain must be stored renumbered from 0, with no gap where beta was.
    QCOMPARE(m_peek->rows(kOrder), stored);
    QCOMPARE(QApplication::focusWidget(), main.NagList);
}

void TestAccessibility::keysChangeNothingWhileTheCycleRuns_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier);
    QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier);
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
}

void TestAccessibility::keysChangeNothingWhileTheCycleRuns() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    focusCell(main, 1, ReminderModel::TextColumn);
    // click() presses Start directly; the list is disabled while the cycle runs.
    main.pbStart->click();
    QVERIFY(main->isCycleRunning());
    const auto before = everything();
    const int selected = main.selectedRow();

    // Sent to the list itself, wherever the focus went when the list was disabled.
    QTest::keyClick(main.NagList, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(main.texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    QCOMPARE(main.selectedRow(), selected);
    QCOMPARE(editorRow(main), -1);
    QVERIFY(!main.tReorder->isActive());
    // qWait(0) lets any queued write run before everything() is compared.
    QTest::qWait(0);
    QCOMPARE(everything(), before);
    QVERIFY(MessageBox::shown().isEmpty());
    // Stops the cycle again before the test ends.
    main.pbStart->click();
}

void TestAccessibility::keysInAnOpenEditorStayTheEditors_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("editedRow");
    QTest::addColumn<QString>("editorText");
    // The editor is left at Home, so Space inserts before beta and Delete removes its first
    // letter.
    QTest::newRow("Space types") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1 << " beta";
    QTest::newRow("Delete deletes a character") << int(Qt::Key_Delete) << int(Qt::NoModifier) << 1 << "eta";
    QTest::newRow("F2 keeps the editor") << int(Qt::Key_F2) << int(Qt::NoModifier) << 1 << "beta";
    // Alt+Down reorders nothing and stores nothing; the editor ends up on row 2, holding gamma.
    QTest::newRow("Alt+Down takes the editor down") << int(Qt::Key_Down) << int(Qt::AltModifier) << 2 << "gamma";
}

void TestAccessibility::keysInAnOpenEditorStayTheEditors() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, editedRow);
    QFETCH(QString, editorText);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    const auto before = everything();
    focusCell(main, 1, ReminderModel::TextColumn);
    QTest::keyClick(main.NagList, Qt::Key_F2);
    QVERIFY(openEditor(main));
    // openEditor() is asked again for each key, because the editor after Alt+Down is on another
    // row.
    QTest::keyClick(openEditor(main), Qt::Key_Home);

    QTest::keyClick(openEditor(main), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(editorRow(main), editedRow);
    QCOMPARE(openEditor(main)->text(), editorText);
    QCOMPARE(main.texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    QVERIFY(!main.tReorder->isActive());
    QCOMPARE(everything(), before);
    QVERIFY(MessageBox::shown().isEmpty());
}

KESTRELVANE_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
