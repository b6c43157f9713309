#include "SharedMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {
// Runs an editing command on the focused text field or cell editor, if any.
template <class Command> void onFocusedField(Command command) {
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        command(field);
}
} // namespace

SharedMenuBar::SharedMenuBar(QObject* parent) : QObject(parent) {}

SharedMenuBar::~SharedMenuBar() {
    for (QMenu* menu : m_menus)
        delete menu;
}

QMenuBar* SharedMenuBar::createFor(QWidget* window) const {
    auto* bar = new QMenuBar(window);
    for (QMenu* menu : m_menus)
        bar->addMenu(menu);
    return bar;
}

QMenu* SharedMenuBar::addMenu(const QString& name, const QString& caption) {
    auto* menu = new QMenu(caption);
    menu->menuAction()->setObjectName(name);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { emit aboutToShowMenu(menu); });
    m_menus.push_back(menu);
    return menu;
}

QAction* SharedMenuBar::addItem(QMenu* menu, const QString& name, const QString& caption,
                                const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QAction* SharedMenuBar::addSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

QMenu* SharedMenuBar::addEditMenu() {
    QMenu* edit = addMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    connect(addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QKeySequence::Undo), &QAction::triggered,
            this, [] { onFocusedField([](QLineEdit* f) { f->undo(); }); });
    addSeparator(edit, QStringLiteral("UntitledMenu1"));
    connect(addItem(edit, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QKeySequence::Cut), &QAction::triggered,
            this, [] { onFocusedField([](QLineEdit* f) { f->cut(); }); });
    connect(addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QKeySequence::Copy), &QAction::triggered,
            this, [] { onFocusedField([](QLineEdit* f) { f->copy(); }); });
    connect(addItem(edit, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QKeySequence::Paste),
            &QAction::triggered, this, [] { onFocusedField([](QLineEdit* f) { f->paste(); }); });
    connect(addItem(edit, QStringLiteral("EditClear"), QStringLiteral("&Delete")), &QAction::triggered, this,
            [] { onFocusedField([](QLineEdit* f) { f->del(); }); });
    addSeparator(edit, QStringLiteral("UntitledMenu0"));
    connect(addItem(edit, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QKeySequence::SelectAll),
            &QAction::triggered, this, [] { onFocusedField([](QLineEdit* f) { f->selectAll(); }); });
    return edit;
}
