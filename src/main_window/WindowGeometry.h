#pragma once

#include "store/ReminderStore.h"

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window whose content was stored as `stored` opens, before any screen is considered: a top of 0 or
// less becomes 70, a negative left 50, and a height or width smaller than the content needs (`minimum`) the
// designed one (or the minimum, where the content needs more than designed).
QRect correctedGeometry(const StoredGeometry& stored, QSize minimum, QSize designed);

// A window's place as stored (the frame's top left, the content's size) moved, and first reduced where it is too
// large, so that the whole window (the content plus `chrome`, its frame and menu bar) lies on one screen's
// available area: the area it overlaps most, else the first one (the primary screen's). No area: as it is.
QRect keptOnScreen(const QRect& content, const QMargins& chrome, const QList<QRect>& areas);

// The screens' available areas, the primary screen's first.
QList<QRect> availableAreas();

// What a top-level window adds around its content: the window manager's frame (as the style estimates it until
// the window has been shown with one) and a menu bar of the given height.
QMargins windowChrome(const QWidget* window, int menuBarHeight);

// Where a window whose content was stored as `stored` opens on the screens there are now: corrected, then kept
// wholly on a screen with its frame and a menu bar of the given height.
QRect openingGeometry(const StoredGeometry& stored, const QWidget* window, QSize minimum, QSize designed,
                      int menuBarHeight);

// Whether a window closing at this place is stored: only when its top, left and height are all above 0.
bool isStorableGeometry(const StoredGeometry& geometry);
