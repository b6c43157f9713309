#pragma once

#include <functional>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <utility>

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

// prepare runs on a newly created window after its opening work and before it is first shown; args are
// what a newly created window is constructed with.
template <class T, class Prepare, class... Args> T* showPreparedWindow(Prepare prepare, Args&&... args) {
    QPointer<T>& slot = windowSlot<T>();
    if (!slot) {
        slot = new T(std::forward<Args>(args)...);
        slot->setAttribute(Qt::WA_DeleteOnClose);
        if (const auto& hook = whenCreated<T>())
            hook(slot.data());
        slot->Event_Open();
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
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
