#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// A menu bar whose menus and items exist once for the whole run: every window that carries the bar shows
// the same item objects, so a change of an item's visible or enabled flag shows everywhere.
class SharedMenuBar : public QObject {
    Q_OBJECT

public:
    explicit SharedMenuBar(QObject* parent = nullptr);
    ~SharedMenuBar() override;
    Q_DISABLE_COPY_MOVE(SharedMenuBar)

    const std::vector<QMenu*>& menus() const { return m_menus; }

    // A menu bar widget for a window, showing these menus.
    QMenuBar* createFor(QWidget* window) const;

signals:
    // A menu of this bar is about to open: time to recompute which items are enabled.
    void aboutToShowMenu(QMenu* menu);

protected:
    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    QAction* addSeparator(QMenu* menu, const QString& name);
    // The Edit menu of both bars: the standard editing commands, acting on the focused text field.
    QMenu* addEditMenu();

private:
    std::vector<QMenu*> m_menus;
};
