/*
 * Constructs a SharedMenuBar whose only menu comes from addEditMenu, kept in EditMenu.
 */
#include "EditBar.h"

EditBar::EditBar(QObject* parent) : SharedMenuBar(parent) {
    EditMenu = addEditMenu();
}

EditBar::~EditBar() = default;
