#include "Notice.h"

#include "AccessibleRole.h"

Notice::Notice(QWidget* parent) : QWidget(parent) {
    accessiblerole::install<Notice, QAccessible::Notification>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Outside any layout, it takes no room among the controls it is placed over.
    resize(0, 0);
    hide();
}

void Notice::say(const QString& text) {
    // Appearing is what is announced: one that is still there goes first. It stays until the next, so that the
    // screen reader, which reads it a moment later, still finds it.
    hide();
    setAccessibleName(text);
    show();
}
