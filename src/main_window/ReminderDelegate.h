#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;

// Draws the list's check boxes centred and toggles them on a click anywhere in their cell, and runs the
// in-place editor of the text column through Qt's own editor lifecycle: the typed text reaches the model when
// the edit ends (Return, the focus leaving, another cell edited), Escape abandons it.
class ReminderDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ReminderDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // A reminder is laid out in its own writing direction (an English rule in an Arabic window reads left to
    // right, its full stop at its end) and kept at the list's leading edge. Public so that tests can see how a
    // cell is drawn.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

    // Ends an open edit as leaving the cell does, so that the typed text reaches the model.
    void commitOpenEditor();

signals:
    // Up (-1) or Down (+1) was pressed in the open editor: the user wants to edit the row above or below.
    void editorMoveRequested(const QModelIndex& edited, int offset);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The check box centred in its cell, without the style's focus mark on the box itself.
    void paintCheckCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The mark of the cell that has the keyboard focus, drawn over whatever the cell shows.
    static void paintFocus(QPainter* painter, const QStyleOptionViewItem& option);

    // The open editor and the cell it edits, if any.
    mutable QPointer<QLineEdit> m_editor;
    mutable QPersistentModelIndex m_edited;
};
