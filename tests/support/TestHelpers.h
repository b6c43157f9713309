#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class MenuBar1;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace testsupport {
// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString& file);
// The names in the main window's category selector, in order.
QStringList categoryNames(const QWidget* window);

// A window's label of that object name; fails the test when there is none.
QLabel* label(const QWidget* window, const char* name);
// The application's menu bar.
MenuBar1* bar();
// Each item of a menu as "name|caption|shortcut|visible".
QStringList describe(const QMenu* menu);
// The enabled flags of the category commands, mOpenMain and mExport once the File menu is about to show.
QString fileEnabling();
// Chooses a menu item as the user does: the menu's enabling runs first, and a disabled item does nothing.
// Whether the item was enabled.
bool choose(QAction* item);
// Brings a window to the front and waits until it is the active one.
QWidget* inFront(QWidget* window);
// Closes every window, as quitting does, and lets them go.
void closeAll();
// The cell editor (or any text field) that has the keyboard focus, or null.
QLineEdit* openEditor();
// A category window's name field and Save button.
QLineEdit* nameField(QWidget* dialog);
QPushButton* saveButton(QWidget* dialog);
} // namespace testsupport
