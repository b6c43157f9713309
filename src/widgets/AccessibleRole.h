#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>

// Gives every widget of class T the accessible role R, for a plain QWidget that stands for something Qt has no
// widget of its own for. Installed from T's constructor, before assistive technology can ask for an interface
// that would then stay cached.
namespace accessiblerole {

namespace detail {
// Whether the factory is asked for class T itself, never for its bases: while QWidget's own destructor runs, the
// object is a plain QWidget again, and Qt's factory answers for it.
template <class T> bool asksFor(const QString& key, QObject* object) {
    return object && object->isWidgetType() && key == QLatin1StringView(T::staticMetaObject.className());
}

template <class T, QAccessible::Role R> QAccessibleInterface* interfaceFor(const QString& key, QObject* object) {
    return asksFor<T>(key, object) ? new QAccessibleWidget(static_cast<QWidget*>(object), R) : nullptr;
}

template <class T, class Interface> QAccessibleInterface* ownInterfaceFor(const QString& key, QObject* object) {
    return asksFor<T>(key, object) ? new Interface(static_cast<T*>(object)) : nullptr;
}
} // namespace detail

template <class T, QAccessible::Role R> void install() {
    QAccessible::installFactory(&detail::interfaceFor<T, R>); // installing again is a no-op
}

// Gives every widget of class T an accessible interface of its own kind, made as Interface(T*).
template <class T, class Interface> void installInterface() {
    QAccessible::installFactory(&detail::ownInterfaceFor<T, Interface>); // installing again is a no-op
}

} // namespace accessiblerole
