// Keeping quiet while nobody should hear (a locked screen, do-not-disturb) as a stand-in desktop on a private
// session bus tells it; pausing the spoken cycle; and a countdown that setting the computer's clock does not
// upset.
#include "cycle/SpokenCycle.h"
#include "platform/Clock.h"
#include "platform/DesktopQuiet.h"
#include "support/FakeSpeaker.h"
#include "support/StandInDesktop.h"
#include "support/TestMain.h"

#include <memory>
#include <QSignalSpy>
#include <QTimer>

using testsupport::PrivateBus;
using testsupport::StandInDesktop;

namespace {

const QDateTime kPressed(QDate(2026, 3, 2), QTime(9, 30, 0));

// Three switched-on reminders, nothing selected.
class FakeList : public CycleList {
public:
    int rowCount() const override { return 3; }
    bool isOn(int) const override { return true; }
    QString text(int row) const override { return QStringLiteral("r%1").arg(row); }
    int selectedRow() const override { return m_selected; }
    void selectRow(int row) override { m_selected = row; }

private:
    int m_selected = -1;
};

// A private bus with a stand-in desktop on it and, once asked for, the program's watcher.
struct QuietBus {
    PrivateBus bus;
    StandInDesktop desktop{bus.connect(QStringLiteral("desktop"))};
    std::unique_ptr<DesktopQuiet> watcher;

    DesktopQuiet& watch() {
        watcher = std::make_unique<DesktopQuiet>(bus.connect(QStringLiteral("program")));
        return *watcher;
    }
    // Locks the screen or switches on do-not-disturb, as the service at hand does it.
    void setQuiet(const QString& service, bool on) {
        if (service == StandInDesktop::kNotifications)
            desktop.setInhibited(on);
        else
            desktop.setLocked(on);
    }
};

// A cycle over a FakeList, with what it speaks and shows recorded.
struct Run {
    FakeSpeaker speaker; // asked whether speech goes on
    FakeList list;
    SpokenCycle cycle{list};
    QSignalSpy spoken{&cycle, &SpokenCycle::speak};
    QSignalSpy countdown{&cycle, &SpokenCycle::countdownChanged};
    QTimer* NagTimer = cycle.findChild<QTimer*>(QStringLiteral("NagTimer"));

    QStringList texts() const {
        QStringList result;
        for (const QList<QVariant>& args : spoken)
            result << args.first().toString();
        return result;
    }
    QString shown() {
        cycle.tCountdown_Action();
        return countdown.last().first().toString();
    }
    // The cycle timer fires after its period has passed.
    void fire(int seconds) {
        Clock::advance(seconds);
        cycle.NagTimer_Action();
    }
};

QString secondsText(qint64 seconds) {
    return QStringLiteral("Next reminder in %1 seconds.").arg(seconds);
}

} // namespace

class TestQuiet : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsTheServices_data();
    void followsTheServices();
    void quietFromTheStart_data();
    void quietFromTheStart();
    void quietWhileAnyAsksForIt();
    void noBusNeverQuiet();
    void heldReminderSpokenAtTheNextDueTime_data();
    void heldReminderSpokenAtTheNextDueTime();

    void pauseMovesTheNextReminder_data();
    void pauseMovesTheNextReminder();
    void stopEndsAPause();

    void clockChangesLeaveTheCountdownSane_data();
    void clockChangesLeaveTheCountdownSane();
};

void TestQuiet::init() {
    testsupport::resetSeams();
    Clock::set(kPressed);
}

void TestQuiet::cleanup() {
    quiet::set(nullptr); // the stand-in desktop's watcher is gone
    Clock::reset();
}

namespace {
void addServices() {
    QTest::addColumn<QString>("service");
    QTest::newRow("freedesktop screen saver locked") << StandInDesktop::kFreedesktopScreenSaver;
    QTest::newRow("GNOME screen saver locked") << StandInDesktop::kGnomeScreenSaver;
    QTest::newRow("notifications inhibited") << StandInDesktop::kNotifications;
}
} // namespace

void TestQuiet::followsTheServices_data() {
    addServices();
}

void TestQuiet::followsTheServices() {
    QFETCH(QString, service);
    QuietBus d;
    QVERIFY(!d.bus.address().isEmpty());
    DesktopQuiet& watcher = d.watch();
    QSignalSpy changes(&watcher, &Quiet::quietChanged);

    // The service comes on the bus after the program started listening.
    QVERIFY(d.desktop.appear(service));
    d.setQuiet(service, true);
    QTRY_VERIFY(watcher.isQuiet());
    d.setQuiet(service, false);
    QTRY_VERIFY(!watcher.isQuiet());
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).first().toBool(), true);
    QCOMPARE(changes.at(1).first().toBool(), false);

    // A service that leaves asks for quiet no more.
    d.setQuiet(service, true);
    QTRY_VERIFY(watcher.isQuiet());
    d.desktop.leave(service);
    QTRY_VERIFY(!watcher.isQuiet());

    // One that comes back already asking for quiet is asked at once.
    QVERIFY(d.desktop.appear(service));
    QTRY_VERIFY(watcher.isQuiet());
}

void TestQuiet::quietFromTheStart_data() {
    addServices();
}

void TestQuiet::quietFromTheStart() {
    QFETCH(QString, service);
    QuietBus d;
    QVERIFY(!d.bus.address().isEmpty());
    QVERIFY(d.desktop.appear(service));
    d.setQuiet(service, true); // announced before the program listens: only its question can learn it
    const DesktopQuiet& watcher = d.watch();
    QTRY_VERIFY(watcher.isQuiet());
}

void TestQuiet::quietWhileAnyAsksForIt() {
    QuietBus d;
    QVERIFY(!d.bus.address().isEmpty());
    DesktopQuiet& watcher = d.watch();
    QSignalSpy changes(&watcher, &Quiet::quietChanged);
    QVERIFY(d.desktop.appear(StandInDesktop::kFreedesktopScreenSaver));
    QVERIFY(d.desktop.appear(StandInDesktop::kNotifications));
    d.desktop.setLocked(true);
    d.desktop.setInhibited(true);
    d.desktop.setLocked(false); // still in do-not-disturb
    d.desktop.setInhibited(false);
    QTRY_VERIFY(changes.size() >= 2);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).first().toBool(), true);
    QCOMPARE(changes.at(1).first().toBool(), false);
}

void TestQuiet::noBusNeverQuiet() {
    const QDBusConnection none(QStringLiteral("no such connection"));
    QVERIFY(!none.isConnected());
    const DesktopQuiet watcher(none);
    QVERIFY(!watcher.isQuiet());
}

void TestQuiet::heldReminderSpokenAtTheNextDueTime_data() {
    addServices();
}

void TestQuiet::heldReminderSpokenAtTheNextDueTime() {
    QFETCH(QString, service);
    QuietBus d;
    QVERIFY(!d.bus.address().isEmpty());
    quiet::set(&d.watch());
    QVERIFY(d.desktop.appear(service));
    Run run;
    run.cycle.start(60, Clock::now());
    QCOMPARE(run.texts(), QStringList{"r0"});

    d.setQuiet(service, true);
    QTRY_VERIFY(d.watcher->isQuiet());
    run.fire(60);
    run.fire(60);
    QCOMPARE(run.texts(), QStringList{"r0"});
    QCOMPARE(run.list.selectedRow(), 0);
    QCOMPARE(run.shown(), secondsText(60)); // the countdown runs on

    d.setQuiet(service, false);
    QTRY_VERIFY(!d.watcher->isQuiet());
    Clock::advance(30);
    QCOMPARE(run.shown(), secondsText(30));
    QCOMPARE(run.texts(), QStringList{"r0"}); // no burst when the quiet ends
    run.fire(30);
    QCOMPARE(run.texts(), (QStringList{"r0", "r1"}));
    run.fire(60);
    QCOMPARE(run.texts(), (QStringList{"r0", "r1", "r2"}));
    run.cycle.stop();
}

void TestQuiet::pauseMovesTheNextReminder_data() {
    QTest::addColumn<int>("seconds");
    QTest::newRow("15 minutes") << 15 * 60;
    QTest::newRow("1 hour") << 60 * 60;
    QTest::newRow("shorter than the interval") << 20;
}

void TestQuiet::pauseMovesTheNextReminder() {
    QFETCH(int, seconds);
    Run run;
    run.cycle.start(60, Clock::now());
    Clock::advance(10);

    run.cycle.pause(seconds);
    QCOMPARE(run.countdown.last().first().toString(), secondsText(seconds)); // shown at once
    QVERIFY(run.NagTimer->isActive());
    QCOMPARE(run.NagTimer->interval(), seconds * 1000);
    Clock::advance(seconds - 1);
    QCOMPARE(run.shown(), secondsText(1));

    run.fire(1);
    QCOMPARE(run.texts(), (QStringList{"r0", "r1"}));
    QCOMPARE(run.NagTimer->interval(), 60'000);
    QVERIFY(run.NagTimer->isActive());
    QCOMPARE(run.shown(), secondsText(60));
    run.fire(60);
    QCOMPARE(run.texts(), (QStringList{"r0", "r1", "r2"}));
    run.cycle.stop();
}

void TestQuiet::stopEndsAPause() {
    Run run;
    run.cycle.pause(900); // no run: nothing to pause
    QVERIFY(!run.NagTimer->isActive());
    QVERIFY(run.countdown.isEmpty());

    run.cycle.start(60, Clock::now());
    run.cycle.pause(900);
    run.cycle.stop();
    QVERIFY(!run.NagTimer->isActive());
    QCOMPARE(run.countdown.last().first().toString(), secondsText(0));

    run.cycle.start(60, Clock::now()); // speaks at once, then at its interval
    QCOMPARE(run.texts(), (QStringList{"r0", "r0"}));
    QCOMPARE(run.NagTimer->interval(), 60'000);
    QCOMPARE(run.shown(), secondsText(60));
    run.cycle.stop();
}

void TestQuiet::clockChangesLeaveTheCountdownSane_data() {
    QTest::addColumn<qint64>("jump");
    QTest::newRow("set forward an hour") << qint64{3600};
    QTest::newRow("set back an hour") << qint64{-3600};
    QTest::newRow("set back a day") << qint64{-86400};
    // The steady clock stands still while the computer sleeps, as the timers do; the clock on the wall
    // goes on.
    QTest::newRow("asleep for three hours") << qint64{3 * 3600};
}

void TestQuiet::clockChangesLeaveTheCountdownSane() {
    QFETCH(qint64, jump);
    Run run;
    run.cycle.start(60, Clock::now());
    Clock::advance(10);
    Clock::set(Clock::now().addSecs(jump));

    QCOMPARE(run.shown(), secondsText(50));
    QCOMPARE(run.cycle.deadline(), Clock::now().addSecs(50));
    run.fire(50);
    QCOMPARE(run.texts(), (QStringList{"r0", "r1"}));
    QCOMPARE(run.shown(), secondsText(60));
    run.cycle.stop();
}

KESTRELVANE_TEST_MAIN(TestQuiet)
#include "tst_quiet.moc"
