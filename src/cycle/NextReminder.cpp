#include "NextReminder.h"

#include <algorithm>
#include <cmath>

int cycle::goToNextReminder(int rowCount, int selected, const IsOn& isOn) {
    if (rowCount <= 0)
        return -1;
    if (selected < 0 || selected >= rowCount)
        selected = -1;
    if (selected >= 0 && isOn(selected))
        return selected;
    int row = selected == rowCount - 1 ? 0 : selected + 1;
    const int start = row;
    while (!isOn(row)) {
        row = row + 1 >= rowCount ? 0 : row + 1;
        if (row == start)
            break;
    }
    return row;
}

int cycle::tickTarget(int rowCount, int selected, const IsOn& isOn) {
    if (rowCount <= 0)
        return -1;
    const int next = selected + 1 >= rowCount ? 0 : selected + 1;
    return goToNextReminder(rowCount, next, isOn);
}

int cycle::intervalSeconds(const QString& text) {
    return text.trimmed().toInt();
}

int cycle::guardedSeconds(int seconds) {
    return std::max(1, seconds);
}

qint64 cycle::secondsLeft(qint64 dueAtMs, qint64 nowMs) {
    return static_cast<qint64>(std::llround(static_cast<double>(dueAtMs - nowMs) / 1000.0));
}

QString cycle::countdownText(qint64 secondsLeft) {
    return QStringLiteral("Next reminder in %1 seconds.").arg(secondsLeft);
}
