// Dragging a reminder by its Order cell with the mouse, through the view's own drag and drop, as a user does: the
// new order is shown, numbered and stored whichever way the view hands the move to the model.
#include "main_window/Main.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QTableView>
#include <QTimer>
#include <QWindow>

using testsupport::OpenMain;

namespace {

// Drags a row by its Order cell and lets go on the upper edge of another row, or on the lower edge of the last row
// for -1.
// Runs on a platform whose drags follow the pointer (offscreen cancels every drag at once), so the release is
// queued before the drag starts: the drag runs an event loop of its own until the button is let go.
void dragRow(const OpenMain& main, int from, int onto) {
    QTableView* view = main.NagList;
    QWindow* window = view->window()->windowHandle();
    const auto inWindow = [&](QPoint inViewport) { return view->viewport()->mapTo(view->window(), inViewport); };
    const QPoint start = inWindow(main.cellCenter(from, ReminderModel::OrderColumn));
    const int last = main.NagModel->rowCount() - 1;
    const QRect target = view->visualRect(main.NagModel->index(onto < 0 ? last : onto, ReminderModel::OrderColumn));
    const QPoint end = inWindow(QPoint(target.center().x(), onto < 0 ? target.bottom() - 1 : target.top() + 1));

    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + QPoint(0, 1)); // a press on a selected row that moves starts dragging
    QTimer::singleShot(0, view, [window, end] {
        QTest::mouseMove(window, end - QPoint(0, 1));
        QTest::mouseMove(window, end);
        QTest::mouseRelease(window, Qt::LeftButton, {}, end);
    });
    const QPoint away = start + QPoint(0, 4 * QApplication::startDragDistance());
    QTest::mouseMove(window, away);
    QApplication::processEvents();
}

} // namespace

class TestDrag : public testsupport::WindowTest {
    Q_OBJECT

public:
    TestDrag() : WindowTest({"alpha", "beta", "gamma", "delta"}) {}

private slots:
    void dragStoresTheOrder_data();
    void dragStoresTheOrder();
};

void TestDrag::dragStoresTheOrder_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto"); // the row it is dropped above; -1: below the last
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("last to the top") << 3 << 0 << QStringList{"delta", "alpha", "beta", "gamma"};
    QTest::newRow("first to the end") << 0 << -1 << QStringList{"beta", "gamma", "delta", "alpha"};
    QTest::newRow("down by two") << 0 << 3 << QStringList{"beta", "gamma", "alpha", "delta"};
    QTest::newRow("up by one") << 2 << 1 << QStringList{"alpha", "gamma", "beta", "delta"};
}

void TestDrag::dragStoresTheOrder() {
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(QStringList, texts);
    {
        OpenMain main(app());
        QVERIFY(main.waitForRenumbering());
        dragRow(main, from, onto);
        QTRY_COMPARE(main.texts(), texts);
        QTRY_COMPARE(main.orderColumn(), (QStringList{"1", "2", "3", "4"}));
        // The dragged reminder stays the selected one, where it now stands.
        QCOMPARE(main.selectedRow(), texts.indexOf(QStringList{"alpha", "beta", "gamma", "delta"}.at(from)));
        QStringList stored;
        for (const QVariantList& row : m_peek->rows("SELECT Reminder, TheOrder FROM Nag ORDER BY TheOrder"))
            stored << QStringLiteral("%1 %2").arg(row[0].toString(), row[1].toString());
        QCOMPARE(stored, (QStringList{texts[0] + " 0", texts[1] + " 1", texts[2] + " 2", texts[3] + " 3"}));
    }
    // Opened again, as after the tray or a restart: the dragged order stays.
    OpenMain again(app());
    QVERIFY(again.waitForRenumbering());
    QCOMPARE(again.texts(), texts);
    QVERIFY(MessageBox::shown().isEmpty());
}

KESTRELVANE_TEST_MAIN(TestDrag)
#include "tst_drag.moc"
