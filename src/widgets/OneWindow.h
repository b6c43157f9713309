#pragma once

#include <algorithm>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

// Opens a window over the one it was opened from: as a transient window of it, which the window system keeps
// above it and (on Wayland, where a program cannot place its windows) places over it, and centred on it within
// its screen's available area.
inline void placeOver(QWidget* window, QWidget* opener) {
    if (!opener || opener->window() == window)
        return;
    opener = opener->window();
    if (window->layout())
        window->layout()->activate();
    window->winId(); // the native window that carries the transient parent; made before it is first mapped
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(opener->windowHandle());
    const QRect area = opener->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    const QPoint centred = opener->frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
    window->move(std::clamp(centred.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
                 std::clamp(centred.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
}

// Shows the one open window of a kind that its owner holds in `slot`. When none is open, make() creates it and
// open() does its opening work, with the slot already holding it (whatever that work waits for finds it there),
// and it opens over `opener`, if any; either way it comes to the front. The window deletes itself when closed,
// which empties the slot.
template <class T, class Make, class Open> T* showOneWindow(QPointer<T>& slot, Make make, Open open, QWidget* opener) {
    if (!slot) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
        open(slot.data());
        placeOver(slot.data(), opener);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot.data();
}
