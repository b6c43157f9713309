#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>

// Gives every widget of class T the accessible role R, for a plain QWidget that stands for something Qt has no
// widget of its own for. Installed from T's constructor, before assistive technology can ask for an interface
// that would then stay cached.
namespace accessiblerole {

namespace detail {
// Answers for class T only, never for its bases: while QWidget's own destructor runs, the object is a plain
// QWidget again, and Qt's factory answers for it.
template <class T, QAccessible::Role R> QAccessibleInterface* interfaceFor(const QString& key, QObject* object) {
    if (!object || !object->isWidgetType() || key != QLatin1StringView(T::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), R);
}
} // namespace detail

template <class T, QAccessible::Role R> void install() {
    QAccessible::installFactory(&detail::interfaceFor<T, R>); // installing again is a no-op
}

} // namespace accessiblerole
