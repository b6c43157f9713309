#pragma once

#include <QIcon>

// The program's icon: the installed one where the desktop's icon theme has it, otherwise drawn in the
// desktop's own colours (a disc in its highlight colour with a "K" in the matching text colour).
QIcon appIcon();

// Gives the application object the program's name, version and desktop entry, which windows, the About window
// and the desktop read. The icon, which takes a look through the desktop's icon theme, is set apart
// (QApplication::setWindowIcon(appIcon())), once the first window is drawn.
void setProgramIdentity();
