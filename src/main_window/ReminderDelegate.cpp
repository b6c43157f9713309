/*
 * Paints the reminder list's cells and handles their input for a Qt item view. The check column is
 * drawn by hand (background first, then the box centred), and every cell gets a focus frame drawn
 * over it. A check is switched by writing the opposite check state through the model. createEditor
 * records the line edit and its cell; eventFilter turns Up and Down in that editor into
 * editorMoveRequested, and commitOpenEditor uses the same record to end the edit.
 */
#include "ReminderDelegate.h"

#include "reminder_list/ReminderModel.h"

#include <limits>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

ReminderDelegate::ReminderDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ReminderDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.column() == ReminderModel::OnColumn)
        paintCheckCell(painter, option, index);
    else
        QStyledItemDelegate::paint(painter, option, index);
    // Drawn after either paint path, so the frame sits on top of the cell's content.
    if (option.state & QStyle::State_HasFocus)
        paintFocus(painter, option);
}

void ReminderDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != ReminderModel::TextColumn)
        return;
    // Example: in a right-to-left window, the text "Buy milk." is not right-to-left, so it is laid
    // out left to right. Its leading alignment is first turned into the window's visual side
    // (AlignRight) and marked absolute, so the new direction does not flip it to the left.
    const Qt::LayoutDirection own = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (own == option->direction)
        return;
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment) | Qt::AlignAbsolute;
    option->direction = own;
}

void ReminderDelegate::paintFocus(QPainter* painter, const QStyleOptionViewItem& option) {
    // The style's own focus mark can be too faint to see, on a selected row not at all; a keyboard user needs
    // to see which cell the keys act on. The colour contrasts with the cell's background, selected or not.
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const QColor colour = option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                            : QPalette::Highlight);
    painter->save();
    painter->setPen(QPen(colour, 2));
    painter->setBrush(Qt::NoBrush);
    // The 2-pixel pen is inset by 2 on each side, which keeps the whole frame inside this cell.
    painter->drawRect(QRectF(option.rect).adjusted(2, 2, -2, -2));
    painter->restore();
}

void ReminderDelegate::paintCheckCell(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The cell without its check box, then the box in the middle of the cell.
    QStyleOptionViewItem background = opt;
    // With no indicator and no text, only the cell's background and selection are drawn here; the
    // box follows on its own.
    background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    background.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    QStyleOptionViewItem box = opt;
    const QRect boxRect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
    // The box takes its size from the style's indicator rectangle and its position from the cell's
    // centre.
    box.rect = QRect(QPoint(), boxRect.size());
    box.rect.moveCenter(opt.rect.center());
    // The box loses the focus state so that the style marks nothing on it; paintFocus marks the
    // whole cell instead.
    box.state = box.state & ~QStyle::State_HasFocus;
    box.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

bool ReminderDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
    if (index.column() != ReminderModel::OnColumn || !(model->flags(index) & Qt::ItemIsUserCheckable))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    bool toggle = false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A left-button release anywhere in the cell counts, not only on the box.
        toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
        break;
    }
    case QEvent::MouseButtonDblClick:
        return true; // a double click toggles twice otherwise
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        toggle = key == Qt::Key_Space || key == Qt::Key_Select;
        break;
    }
    default:
        // Any other event, a press included, is left unhandled.
        return false;
    }
    if (!toggle)
        return false;
    // Example: a Checked cell is written Unchecked. The result is setData's, so a write the model
    // refuses reports the event as unhandled.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

QWidget* ReminderDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    // The cast gives null when the default factory made something other than a line edit; such a
    // cell gets no editor.
    auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (!editor)
        return nullptr;
    editor->setFrame(false);
    // A line edit keeps 32,767 characters by default and would cut a longer reminder when it is stored.
    editor->setMaxLength(std::numeric_limits<int>::max());
    // The members are mutable because createEditor is const. The QPointer turns null once the
    // editor is destroyed, so later calls find no open edit.
    m_editor = editor;
    m_edited = index;
    return editor;
}

void ReminderDelegate::commitOpenEditor() {
    if (!m_editor)
        return;
    // The local copy keeps the editor for both signals, even if the guarded pointer is cleared
    // between them.
    QLineEdit* editor = m_editor;
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
}

bool ReminderDelegate::eventFilter(QObject* object, QEvent* event) {
    // Only the editor made last is handled, and only while its cell still exists; a removed row
    // invalidates the persistent index.
    if (event->type() == QEvent::KeyPress && object == m_editor && m_edited.isValid()) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            emit editorMoveRequested(m_edited, -1);
            return true;
        case Qt::Key_Down:
            emit editorMoveRequested(m_edited, 1);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true; // the editor keeps the keyboard; Return or a click ends the edit
        default:
            break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
