#pragma once

#include <functional>
#include <QPointer>
#include <QStyledItemDelegate>

#include <QLineEdit>

// Draws the list's check boxes centred and toggles them on a click anywhere in their cell, and runs the
// in-place editor of the text column, reporting what happens in it to the window through callbacks.
class ReminderDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ReminderDelegate(QObject* parent = nullptr);

    std::function<void(int row, int column)> onOpened;       // an editor was opened on the cell
    std::function<void(int row, int column)> onTextEdited;   // the user changed the editor's text
    std::function<bool(int row, int column, int key)> onKey; // a key in the editor; true consumes it
    std::function<void(int row, int column)> onEditEnded;    // the edit ended (Return or focus left)
    std::function<void()> onCancelled;                       // the edit was abandoned with Escape

    // The open editor, if any, and the cell it edits.
    QLineEdit* editor() const { return m_editor; }
    QModelIndex editedIndex() const { return m_index; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The check box centred in its cell, without the style's focus mark on the box itself.
    void paintCheckCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The mark of the cell that has the keyboard focus, drawn over whatever the cell shows.
    static void paintFocus(QPainter* painter, const QStyleOptionViewItem& option);

    mutable QPointer<QLineEdit> m_editor;
    mutable QPersistentModelIndex m_index;
};
