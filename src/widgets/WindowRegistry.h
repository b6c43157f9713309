#pragma once

#include <algorithm>
#include <functional>
#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <utility>
#include <QWindow>

// Each window class has at most one open instance. windowOf<T>() is the open one or null; showWindow<T>()
// creates and opens one when none is open (its opening work runs then) and brings it to the front.
// Windows delete themselves when closed.
template <class T> QPointer<T>& windowSlot() {
    static QPointer<T> slot;
    return slot;
}

// Runs on every newly created window of class T before its opening work: where the application wires a
// window to the others, whoever opens it.
template <class T> std::function<void(T*)>& whenCreated() {
    static std::function<void(T*)> hook;
    return hook;
}

template <class T> T* windowOf() {
    return windowSlot<T>().data();
}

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

// Whether windows of class T open over the window they were opened from; a class says no with a static
// kOpensOverItsOpener of false.
template <class T> constexpr bool opensOverItsOpener() {
    if constexpr (requires { T::kOpensOverItsOpener; })
        return T::kOpensOverItsOpener;
    else
        return true;
}

// prepare runs on a newly created window after its opening work and before it is first shown; args are
// what a newly created window is constructed with. A window opened while another of the program's windows is
// active opens over that one, unless its class says no.
template <class T, class Prepare, class... Args> T* showPreparedWindow(Prepare prepare, Args&&... args) {
    QPointer<T>& slot = windowSlot<T>();
    if (!slot) {
        QWidget* opener = QApplication::activeWindow();
        slot = new T(std::forward<Args>(args)...);
        slot->setAttribute(Qt::WA_DeleteOnClose);
        if (const auto& hook = whenCreated<T>())
            hook(slot.data());
        slot->Event_Open();
        if constexpr (opensOverItsOpener<T>())
            placeOver(slot.data(), opener);
        prepare(slot.data());
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot.data();
}

template <class T, class... Args> T* showWindow(Args&&... args) {
    return showPreparedWindow<T>([](T*) {}, std::forward<Args>(args)...);
}

// Places a window in the middle of the main screen.
inline void centerOnScreen(QWidget* window) {
    if (window->layout())
        window->layout()->activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
