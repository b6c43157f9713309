#include "StatusArea.h"

#include "AccessibleRole.h"

StatusArea::StatusArea(QWidget* parent) : QWidget(parent) {
    accessiblerole::install<StatusArea, QAccessible::StatusBar>();
}
