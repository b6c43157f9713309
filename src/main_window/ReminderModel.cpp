/*
 * Presents a vector of Reminder rows as a flat three-column table for Qt views. setReminders swaps
 * the whole vector inside a model reset. data maps each column to one role: check state, the
 * displayed order number or the text, while IdRole returns the row's ID from any column. flags
 * grants no editing, and only the On column is checkable, so rows change only through another
 * setReminders call.
 */
#include "ReminderModel.h"

ReminderModel::ReminderModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReminderModel::setReminders(std::vector<Reminder> reminders) {
    // The reset brackets the swap so attached views drop every index and selection before the
    // vector changes; without it a view could read rows that no longer exist.
    beginResetModel();
    m_rows = std::move(reminders);
    endResetModel();
}

void ReminderModel::clear() {
    setReminders({});
}

int ReminderModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, so any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ReminderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReminderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Reminder& r = at(index.row());
    // IdRole is answered for every column, so a caller can take the ID from any cell of a row.
    if (role == IdRole)
        return r.id;
    // Text is left-aligned and the other two columns centred, the same rule headerData applies to
    // the header.
    if (role == Qt::TextAlignmentRole)
        return index.column() == TextColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    switch (index.column()) {
    case OnColumn:
        if (role == Qt::CheckStateRole)
            return r.on ? Qt::Checked : Qt::Unchecked;
        break;
    case OrderColumn:
        if (role == Qt::DisplayRole)
            return QString::number(r.shownOrder);
        break;
    case TextColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return r.text;
        break;
    default:
        break;
    }
    return {};
}

QVariant ReminderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case OnColumn:
            return QStringLiteral("On?");
        case OrderColumn:
            return QStringLiteral("Order");
        case TextColumn:
            return QStringLiteral("Reminder");
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return section == TextColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags ReminderModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == OnColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}
