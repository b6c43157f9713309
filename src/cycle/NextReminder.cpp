#include "NextReminder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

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
    const QString number = text.trimmed();
    bool isInt = false;
    const int seconds = number.toInt(&isInt);
    if (isInt)
        return seconds;
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (!wholeNumber.match(number).hasMatch())
        return 0;
    return number.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

int cycle::guardedSeconds(int seconds) {
    return std::max(1, seconds);
}

qint64 cycle::secondsLeft(qint64 dueAtMs, qint64 nowMs) {
    return static_cast<qint64>(std::llround(static_cast<double>(dueAtMs - nowMs) / 1000.0));
}

QString cycle::countdownText(qint64 secondsLeft) {
    // English keeps "seconds" for every count; a translation has a form for each plural form of its language.
    const int count = static_cast<int>(secondsLeft);
    //: Countdown to the next spoken reminder, updated every second, also the tray icon's tooltip; %n is 0 while
    //: nothing runs. %Ln writes the number in the desktop's digits.
    QString text = QCoreApplication::translate("NextReminder", "Next reminder in %n seconds.", nullptr, count);
    // Qt fills in no negative count (a tick past the deadline): it is written here, in the desktop's digits where
    // the translation asks for them.
    if (count < 0)
        text.replace(QLatin1String("%Ln"), QLocale().toString(count))
            .replace(QLatin1String("%n"), QString::number(count));
    return text;
}
