// The spoken cycle: choosing the next reminder, Start and Stop with their refusals, the timers and the
// countdown, the stored interval, waiting for the reminder being heard, and the speaker's rule of never cutting
// off speech.
#include "cycle/NextReminder.h"
#include "cycle/SpokenCycle.h"
#include "main_window/Main.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "store/code.h"
#include "support/FakeSpeaker.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"

#include <limits>
#include <memory>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

using testsupport::OpenMain;
using testsupport::Peek;
using testsupport::TestFolder;

namespace {

// Fixed wall time that `initTest` sets before each test. With the 60-second interval, every
// deadline below is checked as this moment plus whole seconds, e.g. `kPressed.addSecs(60)` for
// 9:31:00.
const QDateTime kPressed(QDate(2026, 3, 2), QTime(9, 30, 0));

// The predicate takes a copy of the string, so it stays valid after `flags` returns. A row counts
// as on only when its character is '1'. Callers must pass rows below `onOff.size()`.
cycle::IsOn flags(const QString& onOff) {
    return [onOff](int row) { return onOff.at(row) == QLatin1Char('1'); };
}

// Replaces the seed category's reminders: one per character of onOff ('1' on, '0' off), texts "r0", "r1", ...
bool storeSwitched(const QString& file, const QString& onOff) {
    // Texts are unique ("r0", "r1", ...), so each UPDATE below that matches on Reminder switches
    // off exactly one row.
    QStringList texts;
    for (int i = 0; i < onOff.size(); ++i)
        texts << QStringLiteral("r%1").arg(i);
    if (!testsupport::storeReminders(file, texts))
        return false;
    Peek peek(file);
    for (int i = 0; i < onOff.size(); ++i) {
        // Any character other than '1' counts as off, the same rule `flags` uses. This keeps the
        // stored list and the predicate in step.
        if (onOff.at(i) != QLatin1Char('1') &&
            !peek.exec("UPDATE Nag SET OnOff = 'off' WHERE Reminder = ?", {texts.at(i)}))
            return false;
    }
    return true;
}

// Checks every list control except `pbStart`, which must stay usable as Stop while the cycle runs.
bool listControlsEnabled(const OpenMain& m) {
    return m.pbAdd->isEnabled() && m.pbDelete->isEnabled() && m.pmCategory->isEnabled() && m.NagList->isEnabled() &&
           m.tfSeconds->isEnabled();
}

// Not the negation of `listControlsEnabled`: a mix of enabled and disabled controls fails both
// checks.
bool listControlsDisabled(const OpenMain& m) {
    return !m.pbAdd->isEnabled() && !m.pbDelete->isEnabled() && !m.pmCategory->isEnabled() && !m.NagList->isEnabled() &&
           !m.tfSeconds->isEnabled();
}

} // namespace

// Tests the pure functions of the cycle directly, and the window's Start/Stop through `OpenMain`.
// `m_folder`, `m_peek`, `m_speaker` and `app()` come from `WindowTest`, and the speaker there
// records what it was given.
class TestCycle : public testsupport::WindowTest {
    Q_OBJECT

private slots:
    void nextReminder_data();
    void nextReminder();
    void countdownText_data();
    void countdownText();
    void intervalSeconds_data();
    void intervalSeconds();

    void refusals_data();
    void refusals();
    void startSeesEveryReminderSwitchedOffMeanwhile();
    void startSpeaksAtOnceAndArmsTheTimers_data();
    void startSpeaksAtOnceAndArmsTheTimers();
    void firingsSpeakTheSwitchedOnRowsInTurn();
    void stopLeavesTheSelectionAndResetsTheLabel();
    void timerPeriods_data();
    void timerPeriods();
    void countdownFollowsTheDeadline();
    void intervalStoredOnEveryChangeAfterOpening();
    void tickWithoutRowsSpeaksNothing();
    void speechProblemToldOncePerRun();
    void dueDuringSpeechFollowsItsEnd_data();
    void dueDuringSpeechFollowsItsEnd();
    void countdownWhileAReminderWaits();
    void stopDropsTheReminderWaitingForSpeech();

    void speakerWaitsAndReplaces();
    void speakerTracksSpeakingBeforeTheEngineSaysSo();
    void speakerFailure();

private:
    // Pins the clock so deadlines and countdown texts are exact. `cleanupTest` undoes it so no
    // later test sees a frozen clock.
    void initTest() override { Clock::set(kPressed); }
    void cleanupTest() override { Clock::reset(); }
};

// The `tick` column is the row after `atStart` that is on, wrapping past the end. For "101" with
// row 0 selected, row 1 is off, so the tick speaks row 2.
void TestCycle::nextReminder_data() {
    QTest::addColumn<QString>("onOff");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("atStart"); // where the selection rests after GoToNextReminder
    QTest::addColumn<int>("tick");    // the row a firing of the cycle timer speaks

    QTest::newRow("on off on, row 0") << "101" << 0 << 0 << 2;
    QTest::newRow("on off on, row 2 wraps") << "101" << 2 << 2 << 0;
    QTest::newRow("last on, wraps to row 0") << "1001" << 3 << 3 << 0;
    // Trace: row 3 is on, so the selection rests there. The tick wraps past the end; rows 0 and 1
    // are off, so it lands on row 2.
    QTest::newRow("row 3 on, next on is row 2 after wrapping") << "0011" << 3 << 3 << 2;
    QTest::newRow("row 3 off, next on is row 2 after wrapping") << "0010" << 3 << 2 << 2;
    QTest::newRow("single on row among off rows") << "0100" << 1 << 1 << 1;
    QTest::newRow("list of one") << "1" << 0 << 0 << 0;
    // Row 2 and row 3 are off, so the search wraps to row 0. Both results are row 0 because row 0
    // is the only row that is on.
    QTest::newRow("off row selected, on row above") << "1000" << 2 << 0 << 0;
    QTest::newRow("no selection starts at row 0") << "0010" << -1 << 2 << 2;
    QTest::newRow("no selection, row 0 on") << "1010" << -1 << 0 << 0;
    // With no row on, each step moves one row and wraps. From row 1 the selection goes to 2, and
    // the tick goes on to 0.
    QTest::newRow("none on: the row after the selected") << "000" << 1 << 2 << 0;
    QTest::newRow("none on, no selection") << "000" << -1 << 0 << 1;
    // An empty list has no row to choose, so both functions give -1.
    QTest::newRow("empty list") << "" << -1 << -1 << -1;
}

void TestCycle::nextReminder() {
    QFETCH(QString, onOff);
    QFETCH(int, selected);
    QFETCH(int, atStart);
    QFETCH(int, tick);
    // Both calls see the same rows, selection and predicate, so the two columns can be compared
    // from one data row.
    const int rows = static_cast<int>(onOff.size());
    QCOMPARE(cycle::goToNextReminder(rows, selected, flags(onOff)), atStart);
    QCOMPARE(cycle::tickTarget(rows, selected, flags(onOff)), tick);
}

void TestCycle::countdownText_data() {
    // Time left until the deadline. The test adds it to `now`, so only the difference matters.
    QTest::addColumn<qint64>("msLeft"); // on the steady clock
    QTest::addColumn<QString>("text");
    QTest::newRow("a minute") << qint64{60'000} << "Next reminder in 60 seconds.";
    QTest::newRow("one") << qint64{1000} << "Next reminder in 1 seconds.";
    QTest::newRow("at the deadline") << qint64{0} << "Next reminder in 0 seconds.";
    QTest::newRow("past the deadline") << qint64{-1000} << "Next reminder in -1 seconds.";
    // The countdown timer fires a little after or before each whole second; it still shows whole steps.
    QTest::newRow("tick a little late") << qint64{58'997} << "Next reminder in 59 seconds.";
    // Rounding is to the nearest second: 58,997 ms and 59,004 ms both show 59. A deadline 3 ms
    // behind still shows 0, while a full 1,000 ms behind shows -1.
    QTest::newRow("tick a little early") << qint64{59'004} << "Next reminder in 59 seconds.";
    QTest::newRow("late at the deadline") << qint64{-3} << "Next reminder in 0 seconds.";
}

void TestCycle::countdownText() {
    QFETCH(qint64, msLeft);
    QFETCH(QString, text);
    // An arbitrary instant that is not a whole second, so the result cannot depend on `now` being
    // round.
    const qint64 now = 5'000'123;
    QCOMPARE(cycle::countdownText(cycle::secondsLeft(now + msLeft, now)), text);
}

// Text is trimmed, and anything that is not a plain integer gives 0. Overflow clamps to the int
// range, which lets Start refuse it with "< 999" rather than "> 0".
void TestCycle::intervalSeconds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("a number") << "60" << 60;
    QTest::newRow("spaces around") << " 120 " << 120;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("a fraction") << "1.5" << 0;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("largest int") << "2147483647" << std::numeric_limits<int>::max();
    // Too large for an int: too large, never 0.
    QTest::newRow("one past the largest int") << "2147483648" << std::numeric_limits<int>::max();
    QTest::newRow("beyond any integer") << "99999999999999999999999" << std::numeric_limits<int>::max();
    // The clamp works on the negative side too: one below the smallest int gives `INT_MIN`.
    QTest::newRow("one below the smallest int") << "-2147483649" << std::numeric_limits<int>::min();
}

void TestCycle::intervalSeconds() {
    QFETCH(QString, text);
    QFETCH(int, seconds);
    QCOMPARE(cycle::intervalSeconds(text), seconds);
}

// As the rows show, a refusal for an empty list or an all-off list comes before Start reloads the
// list. Interval refusals come after the reload, so the inserted row is counted.
void TestCycle::refusals_data() {
    QTest::addColumn<QString>("onOff");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reloaded");
    QTest::newRow("no reminders") << ""
                                  << "60"
                                  << "No reminders. Please add some." << false;
    QTest::newRow("all switched off") << "000"
                                      << "60"
                                      << "All of your reminders are switched off. Please turn on at least one of them."
                                      << false;
    // 999 itself is refused, so 998 is the largest interval accepted (see `timerPeriods`).
    QTest::newRow("interval 999") << "111"
                                  << "999"
                                  << "Please enter a number < 999." << true;
    QTest::newRow("interval too large for a number") << "111"
                                                     << "2147483648"
                                                     << "Please enter a number < 999." << true;
    // Below one second there would be no pause between reminders.
    for (const char* interval : {"0", "", "-5", "abc", "000"})
        QTest::addRow("interval '%s'", interval) << "111" << interval << "Please enter a number > 0." << true;
}

void TestCycle::refusals() {
    QFETCH(QString, onOff);
    QFETCH(QString, interval);
    QFETCH(QString, message);
    QFETCH(bool, reloaded);
    QVERIFY(storeSwitched(m_folder->dbFile(), onOff));
    OpenMain main(app());
    main.tfSeconds->setText(interval);
    // The selection is made before the insert. The new row has TheOrder 9 and lands last, so row 1
    // keeps pointing at the same reminder after a reload.
    main.selectRow(1);
    // What another window stores meanwhile is seen only if Start reloads the list.
    {
        Peek peek(m_folder->dbFile());
        QVERIFY(peek.exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('new', 'on', 1, 9)"));
    }

    QTest::mouseClick(main.pbStart, Qt::LeftButton);

    QCOMPARE(MessageBox::shown(), QStringList{message});
    // The refused cases never reload; the others gain exactly the one row that was inserted.
    QCOMPARE(main.NagModel->rowCount(), onOff.size() + (reloaded ? 1 : 0));
    if (reloaded)
        QCOMPARE(main.selectedRow(), 1); // the user's selection survives the reload
    QCOMPARE(main.pbStart->text(), "Start");
    QVERIFY(!main.NagTimer->isActive());
    QVERIFY(!main.tCountdown->isActive());
    QVERIFY(listControlsEnabled(main));
    // A refusal leaves everything as it was before the press: the button reads Start, no timer
    // runs, the controls are enabled and nothing is spoken.
    QVERIFY(m_speaker->spoken.isEmpty());
}

void TestCycle::startSeesEveryReminderSwitchedOffMeanwhile() {
    QVERIFY(storeSwitched(m_folder->dbFile(), "1111"));
    OpenMain main(app());
    // `m_peek` is a separate connection, so the window's model still shows every row as on until
    // something rereads the database.
    QVERIFY(m_peek->exec("UPDATE Nag SET OnOff = 'off'")); // another program, after the list was read

    QTest::mouseClick(main.pbStart, Qt::LeftButton);

    QCOMPARE(MessageBox::shown(),
             QStringList{"All of your reminders are switched off. Please turn on at least one of them."});
    QVERIFY(!main.NagTimer->isActive());
    QCOMPARE(main.pbStart->text(), "Start");
    QVERIFY(m_speaker->spoken.isEmpty());
    // After the refusal the list matches the database: no row shows as on.
    QCOMPARE(main.rows().filter(QStringLiteral("on|")).size(), 0); // the list shows what is stored
}

void TestCycle::startSpeaksAtOnceAndArmsTheTimers_data() {
    QTest::addColumn<QString>("onOff");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("selected row on: itself") << "1111" << 2 << "r2";
    // Trace: row 1 is off and row 2 is off, so Start speaks row 3, the first row below that is on.
    QTest::newRow("selected row off: the next on below") << "1001" << 1 << "r3";
    // Trace: row 2 and row 3 are off, so the search wraps to row 0, which is off, and stops at row
    // 1.
    QTest::newRow("selected row off: wraps to the top") << "0100" << 2 << "r1";
    QTest::newRow("no selection: first on from row 0") << "0011" << -1 << "r2";
}

void TestCycle::startSpeaksAtOnceAndArmsTheTimers() {
    QFETCH(QString, onOff);
    QFETCH(int, selected);
    QFETCH(QString, spoken);
    QVERIFY(storeSwitched(m_folder->dbFile(), onOff));
    OpenMain main(app());
    main.selectRow(selected);

    main.pbStart->click();

    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(m_speaker->spoken, QStringList{spoken});
    // The selection follows the spoken row. Later firings start from here.
    QCOMPARE(main.NagModel->at(main.selectedRow()).text, spoken);
    QCOMPARE(main.pbStart->text(), "Stop");
    QVERIFY(listControlsDisabled(main));
    QVERIFY(main.pbStart->isEnabled());
    QVERIFY(main.NagTimer->isActive());
    QVERIFY(!main.NagTimer->isSingleShot());
    // A 60-second interval gives a 60,000 ms repeating period. `tCountdown` repeats every 1,000 ms
    // to refresh the label.
    QCOMPARE(main.NagTimer->interval(), 60'000);
    QVERIFY(main.tCountdown->isActive());
    QVERIFY(!main.tCountdown->isSingleShot());
    QCOMPARE(main.tCountdown->interval(), 1000);
    QCOMPARE(main.cycle->deadline(), kPressed.addSecs(60));
    // Start does not write the label; it still shows its resting text until the first countdown
    // tick.
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 0 seconds."); // first changed by the countdown tick
    // Stops the cycle so its timers do not run on after the test.
    main.pbStart->click();
}

void TestCycle::firingsSpeakTheSwitchedOnRowsInTurn() {
    QVERIFY(storeSwitched(m_folder->dbFile(), "101"));
    OpenMain main(app());
    main.pbStart->click();
    // Start spoke once; four firings add four more. The off row r1 is skipped each time, giving
    // five texts in all.
    for (int i = 0; i < 4; ++i)
        main.cycle->NagTimer_Action();
    QCOMPARE(m_speaker->spoken, (QStringList{"r0", "r2", "r0", "r2", "r0"}));
    main.pbStart->click();
}

void TestCycle::stopLeavesTheSelectionAndResetsTheLabel() {
    QVERIFY(storeSwitched(m_folder->dbFile(), "111"));
    OpenMain main(app());
    main.pbStart->click();
    // The firing speaks r1 and moves the selection to row 1. Its deadline is kPressed + 60 s, so 5
    // s later the label shows 55.
    main.cycle->NagTimer_Action();
    Clock::advance(5);
    main.cycle->tCountdown_Action();
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 55 seconds.");
    const QDateTime deadline = main.cycle->deadline();

    QTest::mouseClick(main.pbStart, Qt::LeftButton);

    QCOMPARE(main.pbStart->text(), "Start");
    QVERIFY(!main.NagTimer->isActive());
    QVERIFY(!main.tCountdown->isActive());
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 0 seconds.");
    QVERIFY(listControlsEnabled(main));
    // Stop keeps the selection and the deadline as they were. Only the label returns to its
    // resting text.
    QCOMPARE(main.selectedRow(), 1);
    QCOMPARE(main.cycle->deadline(), deadline);

    // Start again speaks the reminder spoken last once more.
    main.pbStart->click();
    // Row 1 is selected and on, so Start speaks it again rather than moving on.
    QCOMPARE(m_speaker->spoken, (QStringList{"r0", "r1", "r1"}));
    main.pbStart->click();
}

// The accepted bounds and one value between them. The period is the interval × 1,000 ms, and the
// deadline is the interval in seconds after the press.
void TestCycle::timerPeriods_data() {
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<int>("deadlineSecs");
    QTest::newRow("998") << "998" << 998'000 << 998;
    QTest::newRow("5") << "5" << 5'000 << 5;
    QTest::newRow("1") << "1" << 1'000 << 1;
}

void TestCycle::timerPeriods() {
    QFETCH(QString, interval);
    QFETCH(int, periodMs);
    QFETCH(int, deadlineSecs);
    OpenMain main(app());
    main.tfSeconds->setText(interval);
    main.pbStart->click();
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(main.NagTimer->interval(), periodMs);
    QCOMPARE(main.cycle->deadline(), kPressed.addSecs(deadlineSecs));
    // A firing 3 s after the press moves the deadline to that firing plus one interval, not to the
    // old deadline plus one interval.
    Clock::advance(3);
    main.cycle->NagTimer_Action();
    QCOMPARE(main.cycle->deadline(), kPressed.addSecs(3 + deadlineSecs));
    main.pbStart->click();
}

// Trace with a 30-second interval: the label shows 29 s after 1 s, 0 at the deadline, and -1 when
// the countdown fires before the cycle timer.
void TestCycle::countdownFollowsTheDeadline() {
    OpenMain main(app());
    main.tfSeconds->setText("30");
    main.pbStart->click();
    Clock::advance(1);
    main.cycle->tCountdown_Action();
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 29 seconds.");
    Clock::advance(29);
    main.cycle->tCountdown_Action();
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 0 seconds.");
    Clock::advance(1); // the countdown fired before the cycle timer did
    main.cycle->tCountdown_Action();
    QCOMPARE(main.lbCountdown->text(), "Next reminder in -1 seconds.");
    // The firing happens at kPressed + 31 s, so the next deadline is kPressed + 61 s and the label
    // shows 30.
    main.cycle->NagTimer_Action(); // the deadline is measured from this firing
    main.cycle->tCountdown_Action();
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 30 seconds.");
    main.pbStart->click();
}

void TestCycle::intervalStoredOnEveryChangeAfterOpening() {
    Peek peek(m_folder->dbFile());
    // Records each new value of Seconds. `forgetUpdates` then clears the log, so the setup's 45 is
    // not counted.
    QVERIFY(peek.logUpdates("Settings", "Seconds", {"Seconds"}));
    QVERIFY(peek.exec("Update Settings Set Seconds=45"));
    QVERIFY(peek.forgetUpdates());

    OpenMain main(app());
    QCOMPARE(main.tfSeconds->text(), "45");
    // Filling the field from the stored value on opening writes nothing back.
    QCOMPARE(peek.updates().size(), 0);

    main.tfSeconds->selectAll();
    QTest::keyClick(main.tfSeconds, Qt::Key_Backspace);
    QTest::keyClicks(main.tfSeconds, "120");
    // Each keystroke stores the whole field. The Backspace that empties the field stores nothing,
    // so only three values appear.
    QCOMPARE(peek.updates(), (QStringList{"1", "12", "120"}));
    QCOMPARE(peek.value("SELECT Seconds FROM Settings").toInt(), 120);

    // Clearing the field stores nothing; the stored interval keeps its value.
    main.tfSeconds->clear();
    QCOMPARE(peek.updates().size(), 3);
    QCOMPARE(peek.value("SELECT Seconds FROM Settings").toInt(), 120);
}

// The slots are called directly on an empty model. Each must do nothing and leave no row selected.
void TestCycle::tickWithoutRowsSpeaksNothing() {
    QVERIFY(storeSwitched(m_folder->dbFile(), ""));
    OpenMain main(app());
    main.cycle->NagTimer_Action();
    main.cycle->GoToNextReminder();
    main.cycle->SpeakNext();
    QVERIFY(m_speaker->spoken.isEmpty());
    QCOMPARE(main.selectedRow(), -1);
}

void TestCycle::speechProblemToldOncePerRun() {
    OpenMain main(app());
    main.pbStart->click();
    m_speaker->reportProblem("no speech engine is installed");
    // The problem is reported while the cycle is running; the message says speech will be tried
    // again.
    QCOMPARE(MessageBox::shown(),
             QStringList{"The reminders can't be spoken: no speech engine is installed. Speech will be tried again."});
    // The cycle runs all the same.
    main.cycle->NagTimer_Action();
    // One text from Start plus one from the firing: the problem does not stop the cycle.
    QCOMPARE(m_speaker->spoken.size(), 2);
    QVERIFY(main.NagTimer->isActive());
    main.pbStart->click();
}

void TestCycle::dueDuringSpeechFollowsItsEnd_data() {
    QTest::addColumn<QString>("onOff");
    // With `holds` false, each text is finished as soon as it is given, so every firing speaks at
    // once.
    QTest::addColumn<bool>("holds");     // each text is spoken until it ends ('e'), else it is over at once
    QTest::addColumn<QString>("events"); // f: the cycle timer fires an interval later; e: the speech ends
    QTest::addColumn<QStringList>("spoken");

    QTest::newRow("shorter than the interval: one each firing")
        << "1111" << false << "fff" << QStringList{"r0", "r1", "r2", "r3"};
    QTest::newRow("ended before the firing") << "111" << true << "efef" << QStringList{"r0", "r1", "r2"};
    QTest::newRow("due during speech: follows its end") << "111" << true << "fe" << QStringList{"r0", "r1"};
    // Trace: r0 is held; three firings only mark a reminder as due. The end speaks one reminder,
    // r1, not three.
    QTest::newRow("many firings during speech: one follows") << "111" << true << "fffe" << QStringList{"r0", "r1"};
    // Trace: the first end speaks r1, which was due. The second end finds nothing due and speaks
    // nothing.
    QTest::newRow("an end with nothing due speaks nothing") << "111" << true << "fee" << QStringList{"r0", "r1"};
    // Row 2 is off, so the turn runs r0, r1, r3 and wraps. Where two firings come during one
    // speech, they yield a single reminder.
    QTest::newRow("every one on in turn, round after round")
        << "1101" << true << "fefeffefefe" << QStringList{"r0", "r1", "r3", "r0", "r1", "r3"};
}

// A reminder never cuts off or drops the one being heard: the selection stays on it until it ends.
void TestCycle::dueDuringSpeechFollowsItsEnd() {
    QFETCH(QString, onOff);
    QFETCH(bool, holds);
    QFETCH(QString, events);
    QFETCH(QStringList, spoken);
    QVERIFY(storeSwitched(m_folder->dbFile(), onOff));
    OpenMain main(app());
    main.selectRow(0);
    m_speaker->holdsSpeech = holds;
    main.pbStart->click();

    for (const QChar event : events) {
        if (event == 'f') {
            Clock::advance(60);
            main.cycle->NagTimer_Action();
        } else {
            m_speaker->finishSpeaking();
        }
        // After every event the selection is on the last text handed to the speaker, the one being
        // heard.
        QCOMPARE(main.NagModel->at(main.selectedRow()).text, m_speaker->spoken.last());
    }

    QCOMPARE(m_speaker->spoken, spoken);
    // `stops` counts calls that cut speech off; none may happen while the cycle runs.
    QCOMPARE(m_speaker->stops, 0); // nothing was cut off
    QVERIFY(main.NagTimer->isActive());
    main.pbStart->click();
}

void TestCycle::countdownWhileAReminderWaits() {
    QVERIFY(storeSwitched(m_folder->dbFile(), "111"));
    OpenMain main(app());
    main.tfSeconds->setText("30");
    m_speaker->holdsSpeech = true;
    main.pbStart->click();
    Clock::advance(30);
    // The firing comes at 30 s while r0 is still held, so the reminder is due but waits for r0 to
    // end.
    main.cycle->NagTimer_Action();

    // Due, and spoken as soon as the reminder being heard ends: not counted below zero meanwhile.
    Clock::advance(7);
    main.cycle->tCountdown_Action();
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 0 seconds.");
    // The deadline follows the clock while the reminder waits: kPressed + 37, the current time, so
    // the label shows 0 rather than -7.
    QCOMPARE(main.cycle->deadline(), kPressed.addSecs(37));

    // The one after it gets its full interval from here, and the timers keep step with it.
    m_speaker->finishSpeaking();
    QCOMPARE(m_speaker->spoken, (QStringList{"r0", "r1"}));
    QCOMPARE(main.lbCountdown->text(), "Next reminder in 30 seconds.");
    // The speech ends at 37 s, so the next deadline is 37 + 30 = 67. Both timers are restarted
    // from that moment, as their remaining times show.
    QCOMPARE(main.cycle->deadline(), kPressed.addSecs(67));
    QVERIFY(main.NagTimer->remainingTime() > 29'000);
    QVERIFY(main.tCountdown->remainingTime() > 900);
    main.pbStart->click();
}

void TestCycle::stopDropsTheReminderWaitingForSpeech() {
    QVERIFY(storeSwitched(m_folder->dbFile(), "111"));
    OpenMain main(app());
    main.selectRow(0);
    m_speaker->holdsSpeech = true;
    main.pbStart->click();
    Clock::advance(60);
    // The firing makes r1 due while r0 is still held, so r1 waits.
    main.cycle->NagTimer_Action();

    main.pbStart->click();
    // Stop cuts off the speech in progress once and drops the waiting r1.
    QCOMPARE(m_speaker->stops, 1);
    m_speaker->finishSpeaking(); // an end that was on its way
    // An end that arrives after Stop must not speak the dropped reminder.
    QCOMPARE(m_speaker->spoken, QStringList{"r0"});

    // Start goes on from the reminder heard last.
    main.pbStart->click();
    // The selection never left row 0, so Start speaks r0 again.
    QCOMPARE(m_speaker->spoken, (QStringList{"r0", "r0"}));
    m_speaker->finishSpeaking();
    // The end of this r0 finds nothing due, so nothing more is spoken.
    QCOMPARE(m_speaker->spoken.size(), 2);
    main.pbStart->click();
}

// Trace: "one" goes straight to the engine. While the engine is speaking, "two" waits and "three"
// takes its place. When the engine ends, only "three" is passed on.
void TestCycle::speakerWaitsAndReplaces() {
    auto* engine = new FakeEngine;
    QueuedSpeaker speaker(engine);
    speaker.speak("one");
    QCOMPARE(engine->said, QStringList{"one"});
    engine->begin();
    speaker.speak("two");
    speaker.speak("three"); // replaces "two": at most one text waits
    QCOMPARE(engine->said, QStringList{"one"});
    QCOMPARE(speaker.waiting(), "three");
    engine->end();
    QCOMPARE(engine->said, (QStringList{"one", "three"}));
    engine->begin();
    engine->end();
    // After an end with nothing waiting the speaker is idle, so "four" goes straight to the
    // engine.
    QVERIFY(!speaker.isSpeaking());
    speaker.speak("four");
    QCOMPARE(engine->said, (QStringList{"one", "three", "four"}));
}

void TestCycle::speakerTracksSpeakingBeforeTheEngineSaysSo() {
    auto* engine = new FakeEngine;
    QueuedSpeaker speaker(engine);
    speaker.speak("one");
    // The engine has not reported that speaking began, yet "one" is under way and must not be cut off.
    speaker.speak("two");
    QCOMPARE(engine->said, QStringList{"one"});
    // The speaker counts itself as speaking from the moment it hands over a text, so "two" must
    // wait.
    QVERIFY(speaker.isSpeaking());
    engine->begin();
    engine->end();
    QCOMPARE(engine->said, (QStringList{"one", "two"}));
}

void TestCycle::speakerFailure() {
    auto* engine = new FakeEngine;
    QueuedSpeaker speaker(engine);
    // Counts `problem` signals, to check that a repeated failure is reported only once.
    QSignalSpy problems(&speaker, &Speaker::problem);
    speaker.speak("one");
    speaker.speak("two");
    engine->fail("the speech engine has no voice");
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().first().toString(), "the speech engine has no voice");
    // "one" was never heard: it is still to be spoken, and "two" still waits behind it.
    QVERIFY(speaker.isSpeaking());
    QCOMPARE(speaker.waiting(), "two");
    speaker.speak("three");
    // The retry of "one" is not made at once, so `QTRY_COMPARE` runs the event loop until the
    // engine has been given "one" again.
    QTRY_COMPARE(engine->said, (QStringList{"one", "one"}));
    engine->fail("the speech engine has no voice");
    QCOMPARE(problems.size(), 1); // told once
    // "three" replaced "two" as the single waiting text, and the second failure leaves it waiting.
    QCOMPARE(speaker.waiting(), "three");
}

KESTRELVANE_TEST_MAIN(TestCycle)
#include "tst_cycle.moc"
