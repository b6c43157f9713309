#pragma once

#include <functional>
#include <QString>

// The decisions of the spoken cycle, made without widgets: which row is spoken next, what the countdown
// says, and the interval the timers run with. The list's selection is the cycle's only cursor.
namespace cycle {

using IsOn = std::function<bool(int row)>;

// The row the selection rests on after looking for a switched-on row: the selected row itself when it is
// on, otherwise the first switched-on row after it in cyclic order. When no row is on, the row after the
// selected one. -1 for an empty list. `selected` is -1 when no row is selected.
int goToNextReminder(int rowCount, int selected, const IsOn& isOn);

// The row a firing of the cycle timer speaks: one row forward, wrapping to row 0, then as above.
int tickTarget(int rowCount, int selected, const IsOn& isOn);

// The interval field's text as seconds; an empty text, or one that is not a whole number, counts as 0.
int intervalSeconds(const QString& text);

// The interval the timers and the deadline use: never below one second, so that an interval of 0 cannot
// spin the event loop or flood the speech engine.
int guardedSeconds(int seconds);

// The whole seconds from now to the moment a reminder is due, both on the steady clock in milliseconds:
// rounded to the nearest, so that a countdown tick that comes a little late or early shows the same number.
qint64 secondsLeft(qint64 dueAtMs, qint64 nowMs);

// "Next reminder in N seconds."; N may be 0 or less, and is 0 while no run is going on.
QString countdownText(qint64 secondsLeft);

} // namespace cycle
