#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class SharedMenuBar;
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
// The item of a bar's menus with that object name; fails the test when there is none.
QAction* menuItem(const SharedMenuBar& bar, const char* name);
// Each item of a menu as "name|caption|shortcut|visible".
QStringList describe(const QMenu* menu);
// Brings a window to the front and waits until it is the active one; false when it did not become it.
[[nodiscard]] bool inFront(QWidget* window);
// Closes every window, as quitting does, and lets them go.
void closeAll();
// The cell editor (or any text field) that has the keyboard focus, or null.
QLineEdit* openEditor();
// A category window's name field and Save button.
QLineEdit* nameField(QWidget* dialog);
QPushButton* saveButton(QWidget* dialog);
} // namespace testsupport
