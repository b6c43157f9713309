#pragma once

#include <QDateTime>

// The current date and time with whole-second resolution, and a steady clock for measuring waits. Tests can
// fix both and move them.
namespace Clock {
QDateTime now();

// Milliseconds on a clock that only moves forward: setting the date and time does not move it, and it stands
// still while the computer sleeps, as the program's timers do. Only differences between two readings mean
// anything.
qint64 steadyMs();

// Test seam: from now on now() returns this moment (its milliseconds dropped) until reset(). Like the user
// setting the clock, it leaves the steady clock where it is.
void set(const QDateTime& moment);
// Test seam: time passes; both clocks move on.
void advance(qint64 seconds);
void reset();
} // namespace Clock
