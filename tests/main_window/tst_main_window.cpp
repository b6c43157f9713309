// The main window: its controls and layout, opening from the settings row, closing into it, and the
// category selector with the list of reminders it loads.
#include "main_window/Main.h"
#include "main_window/WindowGeometry.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "store/code.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"
#include "windows/Hint1.h"

#include <memory>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using testsupport::categoryNames;
using testsupport::label;
using testsupport::OpenMain;
using testsupport::Peek;
using testsupport::readFile;
using testsupport::TestFolder;

namespace {

// The next widget that Tab moves to from w.
QWidget* nextTabStop(QWidget* w) {
    // Each step moves to the next widget in the focus chain and skips any whose policy lacks Tab
    // focus. If no other widget qualifies, the loop wraps round and returns w itself, so a broken
    // order shows up as a widget that is its own successor.
    QWidget* next = w->nextInFocusChain();
    while (next != w && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

// Each slot works on the fixture's database folder (m_folder) and the application reached through
// app(). Tests that seed the database before opening write through a Peek in a block of its own,
// so that connection is closed before OpenMain reads the file.
class TestMainWindow : public testsupport::WindowTest {
    Q_OBJECT

private slots:
    void firstOpeningShowsTheSeedCategory();
    void controlsAsDesigned();
    void correctedGeometry_data();
    void correctedGeometry();
    void storableGeometry_data();
    void storableGeometry();
    void opensAtTheStoredCorrectedGeometry();
    void settingsRowOfNulls();
    void closingStoresCategoryAndGeometry();
    void closingAtTheLeftEdgeKeepsTheStoredGeometry();
    void closingWithNoCategoryStoresNull();
    void closingThatCannotStoreSaysSo();
    void reopeningRestoresTheClosedWindow();
    void storedCategory_data();
    void storedCategory();
    void categoriesInByteOrder();
    void categoryNameWithQuotes();
    void choosingACategoryReplacesTheList();
    void loadingCategoriesLeavesNoSelection();
    void hintOnlyOnTheFirstRun();
    void ownConnectionFails();
};

void TestMainWindow::firstOpeningShowsTheSeedCategory() {
    // Stored as 1 to 3; the renumbering right after opening stores 0 to 2, shown as 1 to 3.
    OpenMain main(app());
    // QTRY_COMPARE polls instead of checking once, because the list settles only after the event
    // loop has run; the renumbering after opening happens in that time.
    QTRY_COMPARE(main.rows(),
                 (QStringList{"on|1|In a trending market, trade in the direction of the primary trend.|1",
                              "on|2|Plan your trade. Trade your plan.|2", "on|3|Never short a dull market.|3"}));
    QCOMPARE(Peek(m_folder->dbFile()).rows("SELECT TheOrder FROM Nag ORDER BY ID"),
             (QList<QVariantList>{{0}, {1}, {2}}));
    // The seed settings row holds top 100, left 100, height 600 and width 915, which
    // closingAtTheLeftEdgeKeepsTheStoredGeometry reads back. It passes every correction, so the
    // window opens exactly as stored.
    QCOMPARE(main->contentGeometry(), QRect(100, 100, 915, 600));
    QCOMPARE(main.tfSeconds->text(), "60");
    QCOMPARE(main.pmCategory->currentText(), "Trading Reminders");
    QCOMPARE(main.selectedRow(), 0);
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 0 seconds.");
    // A clean first opening reports nothing through a message box.
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestMainWindow::controlsAsDesigned() {
    OpenMain main(app());
    QCOMPARE(main->windowTitle(), "Kestrelvane");
    QCOMPARE(main.pbStart->text(), "Start");
    QCOMPARE(main.pbAdd->text(), "Add");
    QCOMPARE(main.pbDelete->text(), "Delete");
    QCOMPARE(main.lbRemind->text(), "Remind every");
    QCOMPARE(main.lbSeconds->text(), "seconds.");
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 0 seconds.");
    QCOMPARE(main.pmCategory->toolTip(), "Category List");
    QCOMPARE(main.pbAdd->toolTip(), "Add a new reminder");
    QCOMPARE(main.pbDelete->toolTip(), "Delete reminder");
    QVERIFY(main.pmCategory->font().bold());
    QVERIFY(!main.pbStart->font().bold());
    QVERIFY(!main.pbStart->isDefault() && !main.pbAdd->isDefault() && !main.pbDelete->isDefault());

    // Tab order among the focusable controls.
    QWidget* expected[] = {main.pmCategory, main.pbAdd, main.pbDelete, main.pbStart, main.NagList, main.tfSeconds};
    // Only consecutive pairs are compared, so the step from tfSeconds back round to pmCategory is
    // not checked.
    for (size_t i = 0; i + 1 < std::size(expected); ++i)
        QCOMPARE(nextTabStop(expected[i]), expected[i + 1]);

    // Interval field: up to three digits, nothing else.
    QLineEdit* seconds = main.tfSeconds;
    // The field already holds the stored interval "60". Without clearing it, the typed text would
    // be added to that.
    seconds->clear();
    seconds->setFocus();
    QTest::keyClicks(seconds, "9a-8.7 6");
    // Letters, the minus, the dot and the space are refused, which leaves 9, 8, 7 and 6. The
    // three-digit limit then drops the 6, giving "987".
    QCOMPARE(seconds->text(), "987");

    const QHeaderView* header = main.NagList->horizontalHeader();
    QCOMPARE(header->sectionSize(0), 30);
    QCOMPARE(header->sectionSize(1), 40);
    // Columns 0 and 1 have fixed widths of 30 and 40. The third takes the rest, so the three
    // together fill the viewport exactly.
    QCOMPARE(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2),
             main.NagList->viewport()->width());
    QCOMPARE(main.NagModel->headerData(0, Qt::Horizontal).toString(), "On?");
    QCOMPARE(main.NagModel->headerData(1, Qt::Horizontal).toString(), "Order");
    QCOMPARE(main.NagModel->headerData(2, Qt::Horizontal).toString(), "Reminder");
    QCOMPARE(main.NagList->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(main.NagModel->flags(main.NagModel->index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    // Only the On? column carries a checkbox; the Order column does not.
    QVERIFY(!main.NagModel->flags(main.NagModel->index(0, 1)).testFlag(Qt::ItemIsUserCheckable));

    // Both one-second timers stay idle until Start is pressed.
    QVERIFY(!main.NagTimer->isActive());
    QVERIFY(!main.tCountdown->isActive());
    QCOMPARE(main.NagTimer->interval(), 1000);
    QCOMPARE(main.tCountdown->interval(), 1000);
    QVERIFY(main.tReorder->isSingleShot());
    QCOMPARE(main.tReorder->interval(), 1);
    // InternalMove means rows can be dragged to new places within this list only.
    QCOMPARE(main.NagList->dragDropMode(), QAbstractItemView::InternalMove);
}

void TestMainWindow::correctedGeometry_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("expected");
    // Each row gives top, left, height and width, in the order of the settings row. The expected
    // QRect is x = left, y = top, then width and height.
    QTest::newRow("as stored") << 120 << 80 << 600 << 915 << QRect(80, 120, 915, 600);
    // A top of 0 or less becomes 70.
    QTest::newRow("top 0") << 0 << 80 << 600 << 915 << QRect(80, 70, 915, 600);
    QTest::newRow("top below 0") << -20 << 80 << 600 << 915 << QRect(80, 70, 915, 600);
    // A left edge below 0 becomes 50, while 0 itself is kept (next row).
    QTest::newRow("left -5") << 120 << -5 << 600 << 915 << QRect(50, 120, 915, 600);
    QTest::newRow("left 0 kept") << 120 << 0 << 600 << 915 << QRect(0, 120, 915, 600);
    // Height 150 is under the minimum height of 200 passed below, so it becomes the designed 400.
    // Width 915 is kept.
    QTest::newRow("height 150") << 120 << 80 << 150 << 915 << QRect(80, 120, 915, 400);
    // Width 450 is under the minimum width of 500, so it becomes the designed 907.
    QTest::newRow("width 450") << 120 << 80 << 600 << 450 << QRect(80, 120, 907, 600);
    // No upper bound is applied here.
    QTest::newRow("huge: the screen bounds it later")
        << 5000 << 9000 << 20000 << 30000 << QRect(9000, 5000, 30000, 20000);
    // The content needs less than designed: a size it can take is kept, one it cannot becomes the designed one.
    QTest::newRow("smaller than designed, enough") << 120 << 80 << 300 << 600 << QRect(80, 120, 600, 300);
    // Both sizes are under the 500 by 200 minimum, so both are replaced by the designed 907 by
    // 400.
    QTest::newRow("smaller than needed") << 120 << 80 << 150 << 400 << QRect(80, 120, 907, 400);
    // With all four at zero, top goes to 70, left 0 is kept, and both sizes take the designed
    // values.
    QTest::newRow("nothing stored") << 0 << 0 << 0 << 0 << QRect(0, 70, 907, 400);
}

void TestMainWindow::correctedGeometry() {
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(QRect, expected);
    // The arguments are the stored values in settings-row order, the least size the content needs
    // (500 by 200) and the designed size (907 by 400).
    QCOMPARE(::correctedGeometry({top, left, height, width}, QSize(500, 200), QSize(907, 400)), expected);
}

void TestMainWindow::storableGeometry_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("storable");
    QTest::newRow("on screen") << 120 << 80 << 600 << true;
    // correctedGeometry keeps a left edge of 0, but such a geometry is not stored on closing.
    QTest::newRow("left edge at 0") << 120 << 0 << 600 << false;
    QTest::newRow("top at 0") << 0 << 80 << 600 << false;
    QTest::newRow("above the screen") << -30 << 80 << 600 << false;
    // The smallest storable position is 1 on both axes.
    QTest::newRow("top and left 1") << 1 << 1 << 400 << true;
}

void TestMainWindow::storableGeometry() {
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, height);
    QFETCH(bool, storable);
    QCOMPARE(isStorableGeometry({top, left, height, 907}), storable);
}

void TestMainWindow::opensAtTheStoredCorrectedGeometry() {
    {
        Peek peek(m_folder->dbFile());
        // Tracing the corrections: top -3 becomes 70, left 0 is kept, height 30 becomes 400 and
        // width 1200 is kept. The result is QRect(0, 70, 1200, 400).
        QVERIFY(peek.exec("Update Settings Set MainTop=?, MainLeft=?, MainHeight=?, MainWidth=?", {-3, 0, 30, 1200}));
    }
    OpenMain main(app());
    QCOMPARE(main->contentGeometry(), QRect(0, 70, 1200, 400));
}

void TestMainWindow::settingsRowOfNulls() {
    {
        Peek peek(m_folder->dbFile());
        // Every column the window reads on opening is set to NULL.
        QVERIFY(peek.exec("Update Settings Set MainTop=NULL, MainLeft=NULL, MainHeight=NULL, MainWidth=NULL, "
                          "Seconds=NULL, LastCategory=NULL"));
    }
    OpenMain main(app());
    // NULL geometry is treated like all zeros, as in the "nothing stored" row of
    // correctedGeometry.
    QCOMPARE(main->contentGeometry(), QRect(0, 70, 907, 400));
    // A NULL interval leaves the field empty rather than putting a number in it.
    QCOMPARE(main.tfSeconds->text(), "");
    QCOMPARE(main.pmCategory->currentIndex(), 0);
    QCOMPARE(main.NagModel->rowCount(), 3);
    // Opening with NULLs reports no error.
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestMainWindow::closingStoresCategoryAndGeometry() {
    Peek peek(m_folder->dbFile());
    // "Zebra" sorts after "Trading Reminders", so index 1 below selects it. Closing stores its ID,
    // 7, not the combo index.
    QVERIFY(peek.exec("INSERT INTO Category (ID, Name) VALUES (7, 'Zebra')"));
    OpenMain main(app());
    main.pmCategory->setCurrentIndex(1);
    // The QRect (x 80, y 120, w 1000, h 500) is stored as top 120, left 80, height 500, width
    // 1000.
    main->setContentGeometry(QRect(80, 120, 1000, 500));
    main.close();
    QCOMPARE(peek.rows("SELECT MainTop, MainLeft, MainHeight, MainWidth, LastCategory FROM Settings"),
             (QList<QVariantList>{{120, 80, 500, 1000, 7}}));
}

void TestMainWindow::closingAtTheLeftEdgeKeepsTheStoredGeometry() {
    Peek peek(m_folder->dbFile());
    OpenMain main(app());
    main->setContentGeometry(QRect(0, 120, 1000, 500));
    main.close();
    // A left edge of 0 is not storable, so the seed geometry stays in the row.
    QCOMPARE(peek.rows("SELECT MainTop, MainLeft, MainHeight, MainWidth, LastCategory FROM Settings"),
             (QList<QVariantList>{{100, 100, 600, 915, 1}}));
}

void TestMainWindow::closingWithNoCategoryStoresNull() {
    Peek peek(m_folder->dbFile());
    QVERIFY(peek.exec("Update Settings Set LastCategory=1"));
    // With no categories left, the combo opens empty even though LastCategory still names 1.
    QVERIFY(peek.exec("DELETE FROM Category"));
    OpenMain main(app());
    QCOMPARE(main.pmCategory->count(), 0);
    main->setContentGeometry(QRect(30, 40, 950, 450));
    main.close();
    // The query reads "LastCategory IS NULL", so the final 1 means NULL was stored. The geometry
    // is still written: top 40, left 30.
    QCOMPARE(peek.rows("SELECT MainTop, MainLeft, MainHeight, MainWidth, LastCategory IS NULL FROM Settings"),
             (QList<QVariantList>{{40, 30, 450, 950, 1}}));
}

void TestMainWindow::closingThatCannotStoreSaysSo() {
    OpenMain main(app());
    // The trigger is created only after the window has opened, so only updates from this point on
    // abort. The text given to RAISE becomes the error that the message repeats.
    QVERIFY(m_peek->exec("CREATE TRIGGER Refuse BEFORE UPDATE ON Settings BEGIN SELECT RAISE(ABORT, 'disk full'); "
                         "END"));
    main.close();
    QCOMPARE(MessageBox::shown(), QStringList{"Couldn't save the window's position and category. Error: disk full"});
}

void TestMainWindow::reopeningRestoresTheClosedWindow() {
    Peek peek(m_folder->dbFile());
    QVERIFY(peek.exec("INSERT INTO Category (Name) VALUES ('Second')"));
    {
        OpenMain main(app());
        main.pmCategory->setCurrentIndex(0); // "Second" sorts before "Trading Reminders"
        main->setContentGeometry(QRect(60, 90, 1100, 700));
        main.close();
    }
    OpenMain main(app());
    QCOMPARE(main->contentGeometry(), QRect(60, 90, 1100, 700));
    QCOMPARE(main.pmCategory->currentText(), "Second");
}

void TestMainWindow::storedCategory_data() {
    QTest::addColumn<QVariant>("lastCategory");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rows");
    // NULL and 0 both select the first category. That is "Alpha", which sorts before "Trading
    // Reminders" and has one reminder.
    QTest::newRow("NULL: the first") << QVariant() << 0 << 1;
    QTest::newRow("0: the first") << QVariant(0) << 0 << 1;
    // ID 1 is the seed category at index 1, with its three reminders.
    QTest::newRow("stored one") << QVariant(1) << 1 << 3;
    // An unknown ID selects nothing and loads no reminders.
    QTest::newRow("no such category") << QVariant(42) << -1 << 0;
}

void TestMainWindow::storedCategory() {
    QFETCH(QVariant, lastCategory);
    QFETCH(int, selected);
    QFETCH(int, rows);
    {
        Peek peek(m_folder->dbFile());
        QVERIFY(peek.exec("INSERT INTO Category (ID, Name) VALUES (5, 'Alpha')"));
        QVERIFY(peek.exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('A', 'on', 5, 0)"));
        QVERIFY(peek.exec("Update Settings Set LastCategory=?", {lastCategory}));
    }
    OpenMain main(app());
    QCOMPARE(main.pmCategory->currentIndex(), selected);
    QCOMPARE(main.NagModel->rowCount(), rows);
    // The first reminder is selected whenever the list has any; otherwise there is no selection.
    QCOMPARE(main.selectedRow(), rows ? 0 : -1);
}

void TestMainWindow::categoriesInByteOrder() {
    {
        Peek peek(m_folder->dbFile());
        // The names are bound as parameters, and "Apple" is inserted twice.
        for (const char* name : {"banana", "Apple", "apple", "Banana", "Apple", "Zulu"})
            QVERIFY(peek.exec("INSERT INTO Category (Name) VALUES (?)", {QString::fromLatin1(name)}));
    }
    OpenMain main(app());
    // Uppercase sorts before lowercase, and duplicates are both listed.
    QCOMPARE(categoryNames(main.window),
             (QStringList{"Apple", "Apple", "Banana", "Trading Reminders", "Zulu", "apple", "banana"}));
}

void TestMainWindow::categoryNameWithQuotes() {
    // Quotes, a semicolon and "--" must pass through the bound statements unchanged.
    const QString name = QStringLiteral("Trader's \"best\" rules; -- 'x'");
    Peek peek(m_folder->dbFile());
    QVERIFY(peek.exec("UPDATE Category SET Name = ?", {name}));
    OpenMain main(app());
    QCOMPARE(main.pmCategory->currentText(), name);
    main.close();
    // After closing, the stored name still reads back unchanged.
    QCOMPARE(peek.value("SELECT Name FROM Category").toString(), name);
}

void TestMainWindow::choosingACategoryReplacesTheList() {
    {
        Peek peek(m_folder->dbFile());
        QVERIFY(peek.exec("INSERT INTO Category (ID, Name) VALUES (2, 'Empty')"));
        QVERIFY(peek.exec("INSERT INTO Category (ID, Name) VALUES (3, 'Two')"));
        QVERIFY(peek.exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('x', 'on', 3, 0)"));
        QVERIFY(peek.exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('y', 'on', 3, 1)"));
    }
    OpenMain main(app());
    QCOMPARE(categoryNames(main.window), (QStringList{"Empty", "Trading Reminders", "Two"}));
    QCOMPARE(main.pmCategory->currentText(), "Empty"); // no stored category: the first
    QCOMPARE(main.NagModel->rowCount(), 0);
    QCOMPARE(main.selectedRow(), -1);

    // Index 2 is "Two", with its two reminders.
    main.pmCategory->setCurrentIndex(2);
    QCOMPARE(main.NagModel->rowCount(), 2);
    main.selectRow(1);
    main.pmCategory->setCurrentIndex(1);
    QCOMPARE(main.NagModel->rowCount(), 3);
    // Switching to "Trading Reminders" selects its first row; the row 1 chosen before is not
    // carried over.
    QCOMPARE(main.selectedRow(), 0);
}

void TestMainWindow::loadingCategoriesLeavesNoSelection() {
    OpenMain main(app());
    QCOMPARE(main.NagModel->rowCount(), 3);
    // Read again for a category that is not there (gone meanwhile): nothing is selected for the caller.
    main->showSavedCategory(12345, false);
    // Only the seed category exists, so the reload lists one name and, with 12345 absent, selects
    // none.
    QCOMPARE(main.pmCategory->count(), 1);
    QCOMPARE(main.pmCategory->currentIndex(), -1);
    QCOMPARE(main.NagModel->rowCount(), 3); // the list is the caller's business
}

void TestMainWindow::hintOnlyOnTheFirstRun() {
    {
        OpenMain main(app());
        // qWait(0) lets queued events run, so a hint that was merely delayed would have appeared
        // by now.
        QTest::qWait(0);
        QVERIFY(!app().hintWindow());
    }
    // A run whose start made the database.
    testsupport::closeAll();
    code::RunContext firstRun = m_folder->context();
    firstRun.FirstRun = true;
    m_app = std::make_unique<App>(firstRun);
    OpenMain main(app());
    // The hint shows up only after the event loop has run, hence the polling check.
    QTRY_VERIFY(app().hintWindow() && app().hintWindow()->isVisible());
    Hint1* hint = app().hintWindow();
    QCOMPARE(hint->windowTitle(), "Hint");
    QCOMPARE(hint->size(), QSize(267, 144));
    QCOMPARE(label(hint, "Label1")->geometry(), QRect(20, 14, 227, 130));
    QCOMPARE(label(hint, "Label1")->text(),
             "Make sure your volume is turned up, and then click the \"Start\" button to see how the program "
             "works.\n\nType over the existing reminders with your own, or click the \"Add\" button to create "
             "another reminder.");
    // The hint is a tool window whose transient parent is the main window, so it stays tied to
    // that window.
    QVERIFY(hint->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(hint->windowHandle()->transientParent(), main->windowHandle());

    // The main window opened again in the same run brings the same hint forward.
    main.close();
    OpenMain again(app());
    QTest::qWait(0);
    // The same Hint1 object is returned again; no second hint is made.
    QCOMPARE(app().hintWindow(), hint);
}

void TestMainWindow::ownConnectionFails() {
    QVERIFY(QFile::remove(m_folder->dbFile()));
    OpenMain main(app());
    QCOMPARE(MessageBox::shown(), QStringList{"Can't open Kestrelvane.sqlite database file."});
    // With no database, the window's content is disabled and no categories are loaded.
    QVERIFY(!main->centralWidget()->isEnabled());
    QCOMPARE(main.pmCategory->count(), 0);
    main.close();
    // Opening and closing without a database does not create the file.
    QVERIFY(!QFile::exists(m_folder->dbFile()));
}

KESTRELVANE_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
