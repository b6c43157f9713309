#include "SpokenCycle.h"

#include "NextReminder.h"
#include "platform/Clock.h"
#include "platform/Quiet.h"
#include "platform/Speaker.h"

#include <algorithm>
#include <QTimer>
#include <utility>

namespace {
QTimer* makeTimer(QObject* parent, const char* name) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(1000);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}
} // namespace

SpokenCycle::SpokenCycle(CycleList& list, QObject* parent)
    : QObject(parent), m_list(list), NagTimer(makeTimer(this, "NagTimer")), tCountdown(makeTimer(this, "tCountdown")),
      Deadline(Clock::steadyMs()) {
    setObjectName(QStringLiteral("cycle"));
    connect(NagTimer, &QTimer::timeout, this, &SpokenCycle::NagTimer_Action);
    connect(tCountdown, &QTimer::timeout, this, &SpokenCycle::tCountdown_Action);
}

QDateTime SpokenCycle::deadline() const {
    return Clock::now().addSecs(secondsLeft());
}

qint64 SpokenCycle::secondsLeft() const {
    if (m_dueAfterSpeech)
        return 0;
    return cycle::secondsLeft(Deadline, Clock::steadyMs());
}

bool SpokenCycle::isRunning() const {
    return NagTimer->isActive();
}

void SpokenCycle::start(int intervalSeconds, const QDateTime& pressed) {
    m_interval = cycle::guardedSeconds(intervalSeconds);
    m_dueAfterSpeech = false;
    connect(speech::speaker(), &Speaker::silent, this, &SpokenCycle::speechEnded, Qt::UniqueConnection);
    emit runningChanged(true);

    const int selected = m_list.selectedRow();
    if (selected < 0 || !m_list.isOn(selected))
        GoToNextReminder();
    SpeakNext();

    NagTimer->setInterval(m_interval * 1000);
    NagTimer->setSingleShot(false);
    NagTimer->start();
    // Counted from the press; the steady clock is read here, the time since the press (at most an interval)
    // on the computer's clock.
    const qint64 sincePressed = std::clamp<qint64>(pressed.msecsTo(Clock::now()), 0, m_interval * 1000LL);
    Deadline = Clock::steadyMs() - sincePressed + m_interval * 1000LL;
    tCountdown->setSingleShot(false);
    tCountdown->start();
}

void SpokenCycle::stop() {
    m_dueAfterSpeech = false;
    NagTimer->stop();
    tCountdown->stop();
    emit countdownChanged(cycle::countdownText(0));
    emit runningChanged(false);
}

void SpokenCycle::pause(int seconds) {
    if (!isRunning())
        return;
    m_dueAfterSpeech = false;
    NagTimer->start(seconds * 1000);
    Deadline = Clock::steadyMs() + seconds * 1000LL;
    tCountdown_Action();
}

void SpokenCycle::NagTimer_Action() {
    // After a pause the run goes on at its interval.
    if (NagTimer->isActive() && NagTimer->interval() != m_interval * 1000)
        NagTimer->start(m_interval * 1000);
    // One reminder at most follows the one being heard, however many firings pass meanwhile.
    if (speech::speaker()->isSpeaking()) {
        m_dueAfterSpeech = true;
        return;
    }
    speakDueReminder();
}

void SpokenCycle::speechEnded() {
    if (!std::exchange(m_dueAfterSpeech, false) || !isRunning())
        return;
    // The reminder after this one gets its full interval, and the countdown ticks in step with it.
    NagTimer->start(m_interval * 1000);
    tCountdown->start();
    speakDueReminder();
    tCountdown_Action();
}

void SpokenCycle::speakDueReminder() {
    Deadline = Clock::steadyMs() + m_interval * 1000LL;
    // Held: the selection stays on the reminder spoken last, so the next due time speaks this one.
    if (quiet::current().isQuiet())
        return;
    m_list.selectRow(
        cycle::tickTarget(m_list.rowCount(), m_list.selectedRow(), [this](int row) { return m_list.isOn(row); }));
    SpeakNext();
}

void SpokenCycle::tCountdown_Action() {
    emit countdownChanged(cycle::countdownText(secondsLeft()));
}

void SpokenCycle::GoToNextReminder() {
    m_list.selectRow(
        cycle::goToNextReminder(m_list.rowCount(), m_list.selectedRow(), [this](int row) { return m_list.isOn(row); }));
}

void SpokenCycle::SpeakNext() {
    const int row = m_list.selectedRow();
    if (row >= 0)
        emit speak(m_list.text(row));
}
