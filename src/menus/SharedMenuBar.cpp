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
    //: Menu bar title; its mnemonic must differ from the File menu's.
    QMenu* edit = addMenu(QStringLiteral("EditMenu"), tr("&Edit"));
    //: Edit menu; no two of its items share a mnemonic.
    connect(addItem(edit, QStringLiteral("EditUndo"), tr("&Undo"), QKeySequence::Undo), &QAction::triggered, this,
            [] { onFocusedField([](QLineEdit* f) { f->undo(); }); });
    addSeparator(edit, QStringLiteral("UntitledMenu1"));
    //: Edit menu; no two of its items share a mnemonic.
    connect(addItem(edit, QStringLiteral("EditCut"), tr("Cu&t"), QKeySequence::Cut), &QAction::triggered, this,
            [] { onFocusedField([](QLineEdit* f) { f->cut(); }); });
    //: Edit menu; no two of its items share a mnemonic.
    connect(addItem(edit, QStringLiteral("EditCopy"), tr("&Copy"), QKeySequence::Copy), &QAction::triggered, this,
            [] { onFocusedField([](QLineEdit* f) { f->copy(); }); });
    //: Edit menu; no two of its items share a mnemonic.
    connect(addItem(edit, QStringLiteral("EditPaste"), tr("&Paste"), QKeySequence::Paste), &QAction::triggered, this,
            [] { onFocusedField([](QLineEdit* f) { f->paste(); }); });
    //: Deletes the selected text of a text field (not a reminder, not a category).
    connect(addItem(edit, QStringLiteral("EditClear"), tr("&Delete", "selected text")), &QAction::triggered, this,
            [] { onFocusedField([](QLineEdit* f) { f->del(); }); });
    addSeparator(edit, QStringLiteral("UntitledMenu0"));
    //: Edit menu; no two of its items share a mnemonic.
    connect(addItem(edit, QStringLiteral("EditSelectAll"), tr("Select &All"), QKeySequence::SelectAll),
            &QAction::triggered, this, [] { onFocusedField([](QLineEdit* f) { f->selectAll(); }); });
    return edit;
}
