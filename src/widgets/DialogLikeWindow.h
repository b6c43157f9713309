#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLatin1StringView>
#include <QWidget>

// What a secondary window built on a plain QWidget lacks next to a QDialog: Qt describes such a window to
// assistive technology as an anonymous pane (role Client, "filler" over AT-SPI), and Escape does nothing.
namespace dialoglike {

namespace detail {
// Answers for class T only, never for its bases: while QWidget's own destructor runs, the object is a plain
// QWidget again, and Qt's factory (which knows not to cache a widget that is going away) answers for it.
template <class T> QAccessibleInterface* dialogInterface(const QString& key, QObject* object) {
    if (!object || !object->isWidgetType() || key != QLatin1StringView(T::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
}

// Closes the window it watches on Escape. A filter sees Escape wherever the window gets it; a window shortcut
// also asks whether Qt counts the window as the active one, which a tool window such as the hint need not be.
class EscapeCloses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel) &&
            watched->isWidgetType()) {
            static_cast<QWidget*>(watched)->close();
            return true;
        }
        return false;
    }
};
} // namespace detail

// Lets Escape close the window, as its close box does.
inline void closeOnEscape(QWidget* window) {
    window->installEventFilter(new detail::EscapeCloses(window));
}

// Makes every window of class T read as a dialog named by its title, and lets Escape close this one. Called
// first thing in T's constructor: an interface that assistive technology asked for before would stay cached.
template <class T> void makeDialogLike(T* window) {
    QAccessible::installFactory(&detail::dialogInterface<T>); // installing again is a no-op
    closeOnEscape(window);
}

} // namespace dialoglike
