/*
 * Small lookups and actions for window tests: they find widgets and menu items by object name,
 * render a menu as comparable text, and bring windows up or close them. The label and menu item
 * finders fail the running test through QTest::qFail when nothing matches, yet still return null,
 * so callers must stop on their own.
 */
#include "TestHelpers.h"

#include "menus/SharedMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

QByteArray testsupport::readFile(const QString& file) {
    QFile f(file);
    // An unreadable file gives the same empty result as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList testsupport::categoryNames(const QWidget* window) {
    QStringList names;
    // A window without the "pmCategory" combo box gives an empty list.
    if (const auto* selector = window->findChild<const QComboBox*>(QStringLiteral("pmCategory"))) {
        for (int i = 0; i < selector->count(); ++i)
            names << selector->itemText(i);
    }
    return names;
}

QAction* testsupport::menuItem(const SharedMenuBar& bar, const char* name) {
    // Menus and items are searched in bar order, and the first match wins.
    for (const QMenu* menu : bar.menus()) {
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String(name))
                return action;
        }
    }
    QTest::qFail(qPrintable(QStringLiteral("no menu item ") + QString::fromLatin1(name)), __FILE__, __LINE__);
    return nullptr;
}

QStringList testsupport::describe(const QMenu* menu) {
    QStringList items;
    // A separator shows "-" as its caption, and an item without a shortcut leaves that field
    // empty, as in "name|caption||shown".
    for (const QAction* a : menu->actions())
        items << QStringLiteral("%1|%2|%3|%4")
                     .arg(a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(), a->shortcut().toString(),
                          a->isVisible() ? "shown" : "hidden");
    return items;
}

QLabel* testsupport::label(const QWidget* window, const char* name) {
    auto* found = window->findChild<QLabel*>(QString::fromLatin1(name));
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no label ") + QString::fromLatin1(name)), __FILE__, __LINE__);
    return found;
}

bool testsupport::inFront(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void testsupport::closeAll() {
    QApplication::closeAllWindows();
    // Posted deletions are carried out now rather than at the next pass of the event loop, so the
    // closed windows are gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QLineEdit* testsupport::openEditor() {
    // Null when nothing has the focus or the focused widget is not a QLineEdit.
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

QLineEdit* testsupport::nameField(QWidget* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("tfName"));
}

QPushButton* testsupport::saveButton(QWidget* dialog) {
    return dialog->findChild<QPushButton*>(QStringLiteral("pbSave"));
}
