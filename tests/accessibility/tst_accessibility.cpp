// What assistive technology reads of the windows and their controls.
#include "categories/EditCategory.h"
#include "categories/NewCategory.h"
#include "main_window/Main.h"
#include "main_window/ReminderModel.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "support/FakeSpeaker.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "widgets/WindowRegistry.h"
#include "windows/About.h"
#include "windows/Hint1.h"

#include <memory>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using testsupport::OpenMain;
using testsupport::Peek;
using testsupport::TestFolder;

namespace {

const QDateTime kPressed(QDate(2026, 3, 2), QTime(9, 30, 0));

// Category 1 holds one reminder per text, with IDs 11, 12, ... and TheOrder 0, 1, ...
void storeReminders(const QString& file, const QStringList& texts) {
    Peek peek(file);
    QVERIFY(peek.exec("DELETE FROM Nag"));
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY(peek.exec("INSERT INTO Nag (ID, Reminder, OnOff, Interval, CategoryID, TheOrder) "
                          "VALUES (?, ?, 'on', 0, 1, ?)",
                          {11 + i, texts.at(i), i}));
}

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// The window a table row names, opened as the program opens it.
QWidget* openWindow(const QString& which, const OpenMain& main) {
    if (which == "main")
        return main.window;
    if (which == "About")
        return showWindow<About>();
    if (which == "Hint")
        return Hint1::showAbove(main.window);
    if (which == "new category")
        return showWindow<NewCategory>();
    if (which == "change category")
        return showWindow<EditCategory>();
    qFatal("no window %s", qPrintable(which));
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsReadWhatTheyShow_data();
    void controlsReadWhatTheyShow();
    void startStopAndCountdownFollowTheScreen();
    void windowsReadAsWindows_data();
    void windowsReadAsWindows();
    void escapeCloses_data();
    void escapeCloses();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Peek> m_peek;
    std::unique_ptr<FakeSpeaker> m_speaker;
};

void TestAccessibility::init() {
    testsupport::resetSeams();
    m_folder = std::make_unique<TestFolder>();
    m_folder->createDatabase();
    storeReminders(m_folder->dbFile(), {"alpha", "beta", "gamma", "delta"});
    m_peek = std::make_unique<Peek>(m_folder->dbFile());
    m_speaker = std::make_unique<FakeSpeaker>();
}

void TestAccessibility::cleanup() {
    testsupport::closeAll();
    m_speaker.reset();
    m_peek.reset();
    m_folder.reset();
}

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
    QTest::newRow("Start") << "pbStart" << int(QAccessible::Button) << "Start"
                           << "Start or stop speaking the reminders" << QString() << true;
    QTest::newRow("list") << "NagList" << int(QAccessible::Table) << "Reminders" << QString() << QString() << true;
    QTest::newRow("interval") << "tfSeconds" << int(QAccessible::EditableText) << "Remind every how many seconds"
                              << QString() << "60" << true;
    QTest::newRow("interval's caption") << "lbRemind" << int(QAccessible::StaticText) << "Remind every" << QString()
                                        << QString() << false;
    QTest::newRow("interval's unit") << "lbSeconds" << int(QAccessible::StaticText) << "seconds." << QString()
                                     << QString() << false;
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
    OpenMain main;
    auto* widget = main.window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = accessible(widget);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    if (!value.isNull())
        QCOMPARE(iface->text(QAccessible::Value), value);
    QVERIFY(!iface->state().invisible);
    QVERIFY(!iface->state().disabled);
    QCOMPARE(bool(iface->state().focusable), focusable);
    // Reachable from the window, as a screen reader walks the tree.
    QAccessibleInterface* parent = iface;
    while (parent && parent->object() != main.window)
        parent = parent->parent();
    QVERIFY(parent);
}

void TestAccessibility::startStopAndCountdownFollowTheScreen() {
    Clock::set(kPressed);
    OpenMain main;
    QAccessibleInterface* start = accessible(main.pbStart);
    QAccessibleInterface* countdown = accessible(main.lbCountdown);
    QAccessibleInterface* list = accessible(main.NagList);
    QCOMPARE(start->text(QAccessible::Name), "Start");

    main.pbStart->setFocus();
    QTest::keyClick(main.pbStart, Qt::Key_Space);
    QCOMPARE(m_speaker->spoken, QStringList{"alpha"});
    QCOMPARE(start->text(QAccessible::Name), "Stop");
    QCOMPARE(start->text(QAccessible::Description), "Start or stop speaking the reminders");
    QVERIFY(list->state().disabled);
    Clock::advance(5);
    main.cycle->tCountdown_Action();
    QCOMPARE(countdown->text(QAccessible::Name), "Next reminder in 55 seconds.");
    Clock::advance(17);
    main.cycle->tCountdown_Action();
    QCOMPARE(countdown->text(QAccessible::Name), main.lbCountdown->text());
    QCOMPARE(countdown->text(QAccessible::Name), "Next reminder in 38 seconds.");

    QTest::keyClick(main.pbStart, Qt::Key_Space);
    QCOMPARE(start->text(QAccessible::Name), "Start");
    QCOMPARE(countdown->text(QAccessible::Name), "Next reminder in 0 seconds.");
    QVERIFY(!list->state().disabled);
}

void TestAccessibility::windowsReadAsWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<int>>("roles"); // what a screen reader announces as a window
    QTest::addColumn<QString>("title");
    const QList<int> window{QAccessible::Window};
    const QList<int> dialog{QAccessible::Dialog};
    QTest::newRow("main") << "main" << window << "Kestrelvane";
    QTest::newRow("About") << "About" << dialog << "About Kestrelvane";
    QTest::newRow("Hint") << "Hint" << dialog << "Hint";
    QTest::newRow("new category") << "new category" << window << "Make a New Category";
    QTest::newRow("change category") << "change category" << window << "Change Category";
}

void TestAccessibility::windowsReadAsWindows() {
    QFETCH(QString, window);
    QFETCH(QList<int>, roles);
    QFETCH(QString, title);
    OpenMain main;
    QWidget* shown = openWindow(window, main);
    QCOMPARE(shown->windowTitle(), title);
    QAccessibleInterface* iface = accessible(shown);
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
    OpenMain main;
    QPointer<QWidget> shown = openWindow(window, main);
    QTest::keyClick(shown, Qt::Key_A);
    QVERIFY(shown && shown->isVisible());
    QTest::keyClick(shown, Qt::Key_Escape);
    QTRY_VERIFY(!shown);
    QVERIFY(main.window && main.window->isVisible());
}

KESTRELVANE_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
