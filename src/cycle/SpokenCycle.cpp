#include "SpokenCycle.h"

#include "NextReminder.h"
#include "platform/Clock.h"

#include <QTimer>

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
      Deadline(Clock::now()) {
    setObjectName(QStringLiteral("cycle"));
    connect(NagTimer, &QTimer::timeout, this, &SpokenCycle::NagTimer_Action);
    connect(tCountdown, &QTimer::timeout, this, &SpokenCycle::tCountdown_Action);
}

bool SpokenCycle::isRunning() const {
    return NagTimer->isActive();
}

void SpokenCycle::start(int intervalSeconds, const QDateTime& pressed) {
    m_interval = cycle::guardedSeconds(intervalSeconds);
    emit runningChanged(true);

    const int selected = m_list.selectedRow();
    if (selected < 0 || !m_list.isOn(selected))
        GoToNextReminder();
    SpeakNext();

    NagTimer->setInterval(m_interval * 1000);
    NagTimer->setSingleShot(false);
    NagTimer->start();
    Deadline = pressed.addSecs(m_interval);
    tCountdown->setSingleShot(false);
    tCountdown->start();
}

void SpokenCycle::stop() {
    NagTimer->stop();
    tCountdown->stop();
    emit countdownChanged(cycle::countdownText(0));
    emit runningChanged(false);
}

void SpokenCycle::NagTimer_Action() {
    Deadline = Clock::now().addSecs(m_interval);
    m_list.selectRow(
        cycle::tickTarget(m_list.rowCount(), m_list.selectedRow(), [this](int row) { return m_list.isOn(row); }));
    SpeakNext();
}

void SpokenCycle::tCountdown_Action() {
    emit countdownChanged(cycle::countdownText(Deadline, Clock::now()));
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
