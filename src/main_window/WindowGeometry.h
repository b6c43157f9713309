#pragma once

#include "store/ReminderStore.h"

#include <QRect>
#include <QSize>

// Where a window stored with `stored` opens: a top of 0 or less becomes 70, a negative left 50, and a
// height or width below the minimum the minimum. Nothing is checked against the screen.
QRect correctedGeometry(const StoredGeometry& stored, QSize minimum);

// Whether a window closing at this place is stored: only when its top, left and height are all above 0.
bool isStorableGeometry(const StoredGeometry& geometry);
