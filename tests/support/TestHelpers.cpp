#include "TestHelpers.h"

#include "app/App.h"
#include "menus/MenuBar1.h"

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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList testsupport::categoryNames(const QWidget* window) {
    QStringList names;
    if (const auto* selector = window->findChild<const QComboBox*>(QStringLiteral("pmCategory"))) {
        for (int i = 0; i < selector->count(); ++i)
            names << selector->itemText(i);
    }
    return names;
}

MenuBar1* testsupport::bar() {
    return App::instance()->menuBar1();
}

QStringList testsupport::describe(const QMenu* menu) {
    QStringList items;
    for (const QAction* a : menu->actions())
        items << QStringLiteral("%1|%2|%3|%4")
                     .arg(a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(), a->shortcut().toString(),
                          a->isVisible() ? "shown" : "hidden");
    return items;
}

QString testsupport::fileEnabling() {
    emit bar()->FileMenu->aboutToShow();
    QString flags;
    for (const QAction* a :
         {bar()->mNewCategory, bar()->mChangeCategory, bar()->mDeleteCategory, bar()->mOpenMain, bar()->mExport})
        flags += a->isEnabled() ? '1' : '0';
    return flags;
}

QLabel* testsupport::label(const QWidget* window, const char* name) {
    auto* found = window->findChild<QLabel*>(QString::fromLatin1(name));
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no label ") + QString::fromLatin1(name)), __FILE__, __LINE__);
    return found;
}

bool testsupport::choose(QAction* item) {
    for (QMenu* menu : bar()->menus())
        emit menu->aboutToShow();
    if (!item->isEnabled())
        return false;
    item->trigger();
    return true;
}

QWidget* testsupport::inFront(QWidget* window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window did not come to the front");
    return window;
}

void testsupport::closeAll() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QLineEdit* testsupport::openEditor() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

QLineEdit* testsupport::nameField(QWidget* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("tfName"));
}

QPushButton* testsupport::saveButton(QWidget* dialog) {
    return dialog->findChild<QPushButton*>(QStringLiteral("pbSave"));
}
