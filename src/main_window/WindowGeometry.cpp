/*
 * Decides where a window opens. correctedGeometry replaces a bad stored position or too-small
 * size. keptOnScreen then fits the whole window, content plus frame and menu bar, onto the screen
 * area it overlaps most, shrinking it only where it is larger than that area. openingGeometry
 * chains these with windowChrome and availableAreas, while isStorableGeometry decides the reverse
 * question of whether a closing place is kept.
 */
#include "WindowGeometry.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {
// A stored size below the minimum becomes the designed size, raised to the minimum if that is
// larger: stored 200, minimum 300, designed 250 gives 300.
int sizeOrDesigned(int stored, int minimum, int designed) {
    return stored < minimum ? std::max(minimum, designed) : stored;
}

// Shared area of two rectangles, multiplied in 64 bits so large widths and heights cannot overflow
// int; disjoint rectangles give 0.
qint64 overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The interval [start, start + length) moved into [low, low + room), its start kept where it fits.
int keptWithin(int start, int length, int low, int room) {
    // Example: start 1900, length 400, low 0, room 1920 gives clamp(1900, 0, 1520) = 1520, so the
    // end lands at the area's edge; a length at least the room pins the start at low.
    return std::clamp(start, low, low + std::max(0, room - length));
}
} // namespace

QRect correctedGeometry(const StoredGeometry& stored, QSize minimum, QSize designed) {
    const int top = stored.top > 0 ? stored.top : 70;
    const int left = stored.left < 0 ? 50 : stored.left;
    return {left, top, sizeOrDesigned(stored.width, minimum.width(), designed.width()),
            sizeOrDesigned(stored.height, minimum.height(), designed.height())};
}

QRect keptOnScreen(const QRect& content, const QMargins& chrome, const QList<QRect>& areas) {
    if (areas.isEmpty())
        return content;
    // Fitting uses the outer size, content plus chrome; the result subtracts the chrome again to
    // give back a content rectangle.
    const QSize around(chrome.left() + chrome.right(), chrome.top() + chrome.bottom());
    const QRect window(content.topLeft(), content.size() + around);
    const QRect area = *std::max_element(areas.begin(), areas.end(), [&window](const QRect& a, const QRect& b) {
        return overlap(window, a) < overlap(window, b);
    });
    // The first of equals is the primary's, which also takes a window that is on no screen at all.
    const QRect& chosen = overlap(window, area) > 0 ? area : areas.first();
    // Shrinks only when the window exceeds the area: a 2000-wide window on a 1920-wide area
    // becomes 1920 wide, then starts at the area's left.
    const int width = std::min(window.width(), chosen.width());
    const int height = std::min(window.height(), chosen.height());
    const QRect placed(keptWithin(window.left(), width, chosen.left(), chosen.width()),
                       keptWithin(window.top(), height, chosen.top(), chosen.height()), width, height);
    return {placed.topLeft(), placed.size() - around};
}

QList<QRect> availableAreas() {
    QList<QRect> areas;
    // With no primary screen the list holds just the other screens, and keptOnScreen leaves the
    // geometry as it is when there are none.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append(screen->availableGeometry());
    }
    return areas;
}

QMargins windowChrome(const QWidget* window, int menuBarHeight) {
    QMargins frame;
    // Real frame margins are taken only from a visible window with a native handle; otherwise they
    // stay null and the style's estimate below is used.
    if (const QWindow* handle = window->windowHandle(); handle && window->isVisible())
        frame = handle->frameMargins();
    if (frame.isNull()) {
        // Not shown yet, or shown without decorations so far: a title bar and borders as the style draws them.
        const QStyle* style = window->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        frame = QMargins(border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), border, border);
    }
    // The menu bar sits inside the frame above the content, so its height adds to the top margin
    // only.
    return frame + QMargins(0, menuBarHeight, 0, 0);
}

QRect openingGeometry(const StoredGeometry& stored, const QWidget* window, QSize minimum, QSize designed,
                      int menuBarHeight) {
    return keptOnScreen(correctedGeometry(stored, minimum, designed), windowChrome(window, menuBarHeight),
                        availableAreas());
}

bool isStorableGeometry(const StoredGeometry& geometry) {
    // Width is not tested, and a left of exactly 0 is not stored.
    return geometry.top > 0 && geometry.left > 0 && geometry.height > 0;
}
