#pragma once

#include <QIcon>

// The program's icon: the installed one where the desktop's icon theme has it, otherwise drawn in the
// desktop's own colours (a disc in its highlight colour with a "K" in the matching text colour).
QIcon appIcon();

// Gives the application object the program's name, version, desktop entry and icon, which windows, the About
// window and the desktop read.
void setProgramIdentity();
