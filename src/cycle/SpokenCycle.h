#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QTimer;

// What the cycle needs of the list it walks. The list's selection is the cycle's only cursor: the selected
// row is the reminder being heard, or heard last.
class CycleList {
public:
    virtual ~CycleList() = default;
    virtual int rowCount() const = 0;
    virtual bool isOn(int row) const = 0;
    virtual QString text(int row) const = 0;
    virtual int selectedRow() const = 0;
    virtual void selectRow(int row) = 0;
};

// The spoken cycle: while it runs, the switched-on reminders of the list are spoken one per interval, in
// list order and wrapping at the end, and a countdown to the next one is kept. It owns the two timers, the
// deadline and the interval, and is the one place that knows whether a run is on. It tells the window what
// to select (through CycleList), what to speak and what the countdown says (through its signals).
// Waits are measured on the steady clock, so setting the computer's clock never shortens or stretches them.
// A reminder that falls due while the desktop asks for quiet (quiet::current()) is held: nothing is spoken,
// the selection stays, and the next due time speaks it. A reminder never cuts off or drops the one before it: one
// that falls due while the program's speech (speech::speaker()) goes on follows as soon as that speech ends, and
// the interval to the one after it counts from then.
class SpokenCycle : public QObject {
    Q_OBJECT

public:
    explicit SpokenCycle(CycleList& list, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SpokenCycle)

    bool isRunning() const;
    // The moment the next reminder is due, on the computer's clock as it reads now: what the countdown counts to.
    QDateTime deadline() const;
    // The whole seconds until the next reminder is due; 0 while it waits for the speech before it to end.
    qint64 secondsLeft() const;

    // Starts a run at the moment `pressed`: speaks a reminder at once, then one every interval. An interval
    // below one second runs at one second.
    void start(int intervalSeconds, const QDateTime& pressed);
    // Ends the run; the main window silences the program's own speech, and the selection stays on the reminder
    // spoken last. A pause ends with it.
    void stop();
    // Holds the run for this many seconds: the next reminder is due at the pause's end, and from then on one
    // every interval again. Does nothing while no run is on.
    void pause(int seconds);

    void NagTimer_Action();
    // The program's speech ended: a reminder that fell due meanwhile is spoken now.
    void speechEnded();
    void tCountdown_Action();
    // Moves the selection to the switched-on reminder to speak: the selected one, or the next one on.
    void GoToNextReminder();
    // Hands the selected reminder's text over to be spoken.
    void SpeakNext();

signals:
    void runningChanged(bool running);
    void speak(const QString& text);
    void countdownChanged(const QString& text);

private:
    // Speaks the next reminder in turn, or holds it while the desktop asks for quiet.
    void speakDueReminder();

    CycleList& m_list;
    QTimer* NagTimer;
    QTimer* tCountdown;
    // When the next reminder is due, on the steady clock (Clock::steadyMs).
    qint64 Deadline;
    int m_interval = 0;
    bool m_dueAfterSpeech = false; // a reminder fell due while the program's speech went on
};
