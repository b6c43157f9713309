/*
 * Keeps two optional overrides that now() and steadyMs() return instead of the system clock and a
 * QElapsedTimer started on first use. set pins the wall time and freezes the steady reading, and
 * advance moves both by the same seconds.
 */
#include "Clock.h"

#include <optional>
#include <QElapsedTimer>

namespace {
std::optional<QDateTime> fixed;
std::optional<qint64> fixedSteady;

// Drops milliseconds: 10:00:00.750 becomes 10:00:00.
QDateTime wholeSeconds(QDateTime t) {
    const QTime time = t.time();
    t.setTime(QTime(time.hour(), time.minute(), time.second()));
    return t;
}

qint64 realSteadyMs() {
    // A monotonic clock on Linux (CLOCK_MONOTONIC), the one QTimer runs on.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}
} // namespace

QDateTime Clock::now() {
    return fixed ? *fixed : wholeSeconds(QDateTime::currentDateTime());
}

qint64 Clock::steadyMs() {
    return fixedSteady ? *fixedSteady : realSteadyMs();
}

void Clock::set(const QDateTime& moment) {
    if (!fixedSteady)
        fixedSteady = realSteadyMs();
    fixed = wholeSeconds(moment);
}

void Clock::advance(qint64 seconds) {
    // Also works unfixed: both clocks start from their real readings, and afterwards stay frozen
    // until reset.
    fixedSteady = steadyMs() + seconds * 1000;
    fixed = now().addSecs(seconds);
}

void Clock::reset() {
    fixed.reset();
    fixedSteady.reset();
}
