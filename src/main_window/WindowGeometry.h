#pragma once

#include <QRect>
#include <QSize>

// The main window's position and size as stored in the settings row.
struct StoredGeometry {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

// Where a window stored with `stored` opens: a top of 0 or less becomes 70, a negative left 50, and a
// height or width below the minimum the minimum. Nothing is checked against the screen.
QRect correctedGeometry(const StoredGeometry& stored, QSize minimum);

// Whether a window closing at this place is stored: only when its top, left and height are all above 0.
bool isStorableGeometry(const StoredGeometry& geometry);
