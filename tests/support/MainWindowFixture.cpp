/*
 * Opens the main window through App, finds each control by object name, and gives tests helpers
 * that read the reminder list and change it as a user does. The constructor waits for the window,
 * or a window transient for it, to become active. The model tester is dropped before the window
 * closes. rows, texts and orderColumn read the model; selectRow, cellCenter and change drive the
 * view.
 */
#include "MainWindowFixture.h"

#include "app/App.h"
#include "main_window/Main.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "TestHelpers.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

using testsupport::OpenMain;

namespace {
// qFatal ends the whole run, so a renamed object shows up as a message naming it rather than a
// null pointer used later.
template <class T> T* named(QObject* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("the main window has no %s", name);
    return child;
}
} // namespace

OpenMain::OpenMain(App& app) : window(app.openMainWindow()) {
    pmCategory = named<QComboBox>(window, "pmCategory");
    NagList = named<QTableView>(window, "NagList");
    NagModel = named<ReminderModel>(window, "NagModel");
    pbStart = named<QPushButton>(window, "pbStart");
    pbAdd = named<QPushButton>(window, "pbAdd");
    pbDelete = named<QPushButton>(window, "pbDelete");
    tfSeconds = named<QLineEdit>(window, "tfSeconds");
    lbRemind = named<QLabel>(window, "lbRemind");
    lbSeconds = named<QLabel>(window, "lbSeconds");
    lbCountdown = named<QLabel>(window, "lbCountdown");
    tReorder = named<QTimer>(window, "tReorder");
    NagTimer = named<QTimer>(window, "NagTimer");
    tCountdown = named<QTimer>(window, "tCountdown");
    cycle = named<SpokenCycle>(window, "cycle");
    m_modelTester =
        std::make_unique<QAbstractItemModelTester>(NagModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // In front, or under a window opened over it (the hint of a first run).
    const auto inFront = [this] {
        // A first run may open a hint over the main window; it counts as in front when its window
        // handle is transient for the main window's.
        const QWidget* active = QApplication::activeWindow();
        return active == window || (active && active->windowHandle() &&
                                    active->windowHandle()->transientParent() == window->windowHandle());
    };
    // qFail records the failure, but the constructor still returns normally with every control
    // found.
    if (!QTest::qWaitFor(inFront))
        QTest::qFail("the main window did not come to the front", __FILE__, __LINE__);
}

OpenMain::~OpenMain() {
    close();
}

void OpenMain::close() {
    // Resetting the tester first keeps it from checking the model while the window tears it down.
    m_modelTester.reset();
    if (window) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool OpenMain::waitForRenumbering() const {
    // The renumbering is pending while tReorder runs; false means it was still running when
    // qWaitFor timed out.
    return QTest::qWaitFor([this] { return !tReorder->isActive(); });
}

QStringList OpenMain::rows() const {
    QStringList rows;
    const ReminderModel& m = *NagModel;
    for (int r = 0; r < m.rowCount(); ++r) {
        // A row counts as on only when its check state is exactly Qt::Checked; a checked row with
        // order 2, text tea and id 7 gives on|2|tea|7.
        const bool on = m.index(r, ReminderModel::OnColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(on ? "on" : "off", m.index(r, ReminderModel::OrderColumn).data().toString(),
                         m.index(r, ReminderModel::TextColumn).data().toString(),
                         m.index(r, 0).data(ReminderModel::IdRole).toString());
    }
    return rows;
}

QStringList OpenMain::texts() const {
    QStringList t;
    for (const Reminder& r : NagModel->reminders())
        t << r.text;
    return t;
}

QStringList OpenMain::orderColumn() const {
    QStringList t;
    for (int r = 0; r < NagModel->rowCount(); ++r)
        t << NagModel->index(r, ReminderModel::OrderColumn).data().toString();
    return t;
}

QPoint OpenMain::cellCenter(int row, int column) const {
    return NagList->visualRect(NagModel->index(row, column)).center();
}

void OpenMain::selectRow(int row) const {
    NagList->selectionModel()->setCurrentIndex(NagModel->index(row, ReminderModel::TextColumn),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int OpenMain::selectedRow() const {
    const QModelIndexList rows = NagList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool OpenMain::change(const QString& what) {
    // Every change but move acts on the second row, so the list needs at least two rows.
    selectRow(1);
    if (what == QLatin1String("switch")) {
        QTest::mouseClick(NagList->viewport(), Qt::LeftButton, {}, cellCenter(1, ReminderModel::OnColumn));
    } else if (what == QLatin1String("text")) {
        QTest::mouseClick(NagList->viewport(), Qt::LeftButton, {}, cellCenter(1, ReminderModel::TextColumn));
        QLineEdit* editor = openEditor();
        if (!editor)
            return false;
        QTest::keyClicks(editor, "changed");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    } else if (what == QLatin1String("move")) {
        // The model's own mime data for the last row, dropped at row 0, takes the path a drag
        // does; the unique_ptr deletes the mime data afterwards.
        std::unique_ptr<QMimeData> drag(NagModel->mimeData({NagModel->index(NagModel->rowCount() - 1, 0)}));
        NagModel->dropMimeData(drag.get(), Qt::MoveAction, 0, 0, {});
        return waitForRenumbering();
    } else if (what == QLatin1String("delete")) {
        // The next message box answers Yes by itself, so the delete confirmation does not block
        // the test.
        MessageBox::setNextAnswer(MessageBox::Yes);
        pbDelete->click();
    } else if (what == QLatin1String("add")) {
        pbAdd->click();
    } else {
        qFatal("no such change: %s", qPrintable(what));
    }
    return true;
}
