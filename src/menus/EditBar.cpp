#include "EditBar.h"

namespace {
EditBar* theBar = nullptr;
}

EditBar::EditBar(QObject* parent) : SharedMenuBar(parent) {
    EditMenu = addEditMenu();
    theBar = this;
}

EditBar::~EditBar() {
    if (theBar == this)
        theBar = nullptr;
}

EditBar* EditBar::instance() {
    return theBar;
}
