#pragma once

#include <QDateTime>

// The current date and time with whole-second resolution. Tests can fix it and move it.
namespace Clock {
QDateTime now();

// Test seam: from now on now() returns this moment (its milliseconds dropped) until reset().
void set(const QDateTime& moment);
void advance(qint64 seconds);
void reset();
} // namespace Clock
