#include "Clock.h"

#include <optional>

namespace {
std::optional<QDateTime> fixed;

QDateTime wholeSeconds(QDateTime t) {
    const QTime time = t.time();
    t.setTime(QTime(time.hour(), time.minute(), time.second()));
    return t;
}
} // namespace

QDateTime Clock::now() {
    return fixed ? *fixed : wholeSeconds(QDateTime::currentDateTime());
}

void Clock::set(const QDateTime& moment) {
    fixed = wholeSeconds(moment);
}

void Clock::advance(qint64 seconds) {
    fixed = now().addSecs(seconds);
}

void Clock::reset() {
    fixed.reset();
}
