/*
 * Holds one ReminderRows list and presents it to a Qt view as a flat three-column table: a check
 * box, the row's order plus one, and the text, with the record ID under IdRole. Bulk changes
 * (setReminders, extendTo, append, remove) wrap the store in the matching begin/end notifications
 * so views keep valid indexes. User edits arrive through setData and go out as checkToggled and
 * textEdited. Drags and key moves pass through dropMimeData or moveRows, which emit aboutToMove
 * first and reordered only after a real move. restore and restoreStoredOrder put stored values
 * back without user signals, and drawn is queued after the first text request following each
 * setReminders.
 */
#include "ReminderModel.h"

#include <algorithm>
#include <QLocale>
#include <QMimeData>
#include <utility>

namespace {
// The only drag format offered and accepted, so canDropMimeData turns away drags that carry
// anything else.
const QString kRowMimeType = QStringLiteral("application/x-kestrelvane-reminder-row");

// A row's number in the desktop's digits, never grouped (1000, not 1,000).
QString numberText(int number) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number);
}
} // namespace

ReminderModel::ReminderModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReminderModel::setReminders(ReminderRows reminders) {
    // Cleared first so the next text request queues drawn again, even when the list turns out to
    // be unchanged.
    m_drawnSaid = false;
    // Compares IDs only, position by position, and a different length gives false: held 4,7
    // against new 4,7 keeps the rows, while 7,4 or 4,7,9 resets.
    const bool sameRows =
        std::equal(m_rows.begin(), m_rows.end(), reminders.begin(), reminders.end(),
                   [](const ReminderRows::Row& a, const ReminderRows::Row& b) { return a.id == b.id; });
    // Two empty lists compare equal but have no index(0,0) to report, so they take the reset path.
    if (sameRows && !m_rows.empty()) {
        m_rows = std::move(reminders);
        // A whole-table dataChanged leaves the view's current index and selection in place, which
        // a reset would drop.
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(reminders);
    endResetModel();
}

void ReminderModel::setReminders(const std::vector<Reminder>& reminders) {
    ReminderRows rows;
    for (const Reminder& r : reminders)
        rows.append(r);
    setReminders(std::move(rows));
}

void ReminderModel::clear() {
    setReminders(ReminderRows());
}

std::vector<Reminder> ReminderModel::reminders() const {
    std::vector<Reminder> all;
    all.reserve(static_cast<size_t>(m_rows.size()));
    for (size_t row = 0; row < static_cast<size_t>(m_rows.size()); ++row)
        all.push_back(m_rows.at(row));
    return all;
}

void ReminderModel::append(const Reminder& reminder) {
    const int row = rowCount();
    // The new row's number is the old count: with 3 rows held, row 3 is announced.
    beginInsertRows({}, row, row);
    m_rows.append(reminder);
    endInsertRows();
}

void ReminderModel::extendTo(ReminderRows whole) {
    const int held = rowCount();
    // Only the rows past those held are announced: 3 held and a whole of 5 inserts rows 3 to 4,
    // and a whole of 3 or fewer is ignored.
    if (whole.size() <= held)
        return;
    beginInsertRows({}, held, whole.size() - 1);
    m_rows = std::move(whole);
    endInsertRows();
}

void ReminderModel::remove(int row) {
    beginRemoveRows({}, row, row);
    // The caller passes a row in range; nothing is checked here.
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ReminderModel::numberRows() {
    for (size_t i = 0; i < static_cast<size_t>(m_rows.size()); ++i)
        m_rows[i].order = static_cast<qint64>(i);
    // An empty list has no index to bound the change.
    if (!m_rows.empty())
        emit dataChanged(index(0, OrderColumn), index(rowCount() - 1, OrderColumn), {Qt::DisplayRole});
}

void ReminderModel::restore(int row, bool on, const QString& text) {
    m_rows[static_cast<size_t>(row)].on = on;
    m_rows.setText(static_cast<size_t>(row), text);
    // The range from OnColumn to TextColumn also takes in OrderColumn between them.
    emit dataChanged(index(row, OnColumn), index(row, TextColumn));
}

void ReminderModel::restoreStoredOrder() {
    emit layoutAboutToBeChanged();
    // Each persistent index's record ID is noted before the sort moves rows, so it can be found
    // again afterwards.
    const QModelIndexList before = persistentIndexList();
    std::vector<qint64> ids;
    ids.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& i : before)
        ids.push_back(m_rows[static_cast<size_t>(i.row())].id);
    // A stable sort keeps rows with equal orders in their current relative places.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const ReminderRows::Row& a, const ReminderRows::Row& b) { return a.order < b.order; });
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype k = 0; k < before.size(); ++k) {
        // rowOf gives the record's new row; the column stays as it was.
        after.append(index(m_rows.rowOf(ids[static_cast<size_t>(k)]), before[k].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int ReminderModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : m_rows.size();
}

int ReminderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReminderModel::data(const QModelIndex& index, int role) const {
    // An index past the held rows, as after a removal, yields an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ReminderRows::Row& r = m_rows[static_cast<size_t>(index.row())];
    if (role == IdRole)
        return r.id;
    if (role == Qt::TextAlignmentRole)
        return index.column() == TextColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    switch (index.column()) {
    case OnColumn:
        if (role == Qt::CheckStateRole)
            return r.on ? Qt::Checked : Qt::Unchecked;
        // The cell's name for a screen reader, read with the row: Qt's check state alone is not spoken by Orca.
        if (role == Qt::AccessibleTextRole)
            //: The reminder is switched on (it is spoken); read by screen readers.
            return r.on ? tr("on", "reminder switched")
                        //: The reminder is switched off (it is left out); read by screen readers.
                        : tr("off", "reminder switched");
        break;
    case OrderColumn:
        if (role == Qt::DisplayRole)
            return numberText(r.order + 1);
        break;
    case TextColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            // Asked for a text to show: a view is drawing the rows; said once the drawing is done.
            if (!std::exchange(m_drawnSaid, true))
                QMetaObject::invokeMethod(const_cast<ReminderModel*>(this), &ReminderModel::drawn,
                                          Qt::QueuedConnection);
            return m_rows.text(static_cast<size_t>(index.row()));
        }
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
            //: Column heading over the check boxes: is the reminder switched on (spoken) or off. Keep it short.
            return tr("On?");
        case OrderColumn:
            //: Column heading over the reminder's place in the speaking order (1, 2, 3...). Not a trading order:
            //: avoid the word a trader uses for a buy or sell order. Keep it short.
            return tr("Order", "place in the list");
        case TextColumn:
            return tr("Reminder");
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return section == TextColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags ReminderModel::flags(const QModelIndex& index) const {
    // Drops land between rows (on the root), never on one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() == OnColumn)
        f |= Qt::ItemIsUserCheckable;
    if (index.column() == TextColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ReminderModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (index.column() == OnColumn && role == Qt::CheckStateRole) {
        // Anything other than Qt::Checked, such as a partial state, switches the row off.
        m_rows[static_cast<size_t>(index.row())].on = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit checkToggled(index.row());
        return true;
    }
    if (index.column() == TextColumn && role == Qt::EditRole) {
        const QString before = m_rows.text(static_cast<size_t>(index.row()));
        // Unchanged text emits nothing, so no textEdited goes out for it.
        if (value.toString() == before)
            return true; // an edit that changed nothing stores nothing
        m_rows.setText(static_cast<size_t>(index.row()), value.toString());
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        emit textEdited(index.row(), before);
        return true;
    }
    return false;
}

Qt::DropActions ReminderModel::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList ReminderModel::mimeTypes() const {
    return {kRowMimeType};
}

QMimeData* ReminderModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // Only the first index's row number is carried, as decimal text, which dropMimeData reads back
    // with toInt.
    data->setData(kRowMimeType, QByteArray::number(indexes.first().row()));
    return data;
}

bool ReminderModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int, const QModelIndex&) const {
    return data && action == Qt::MoveAction && data->hasFormat(kRowMimeType);
}

bool ReminderModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    emit aboutToMove(); // before the end of the list is taken as the place
    bool ok = false;
    const int source = data->data(kRowMimeType).toInt(&ok);
    // A payload that is not a number or names a row outside the list is dropped quietly.
    if (!ok || source < 0 || source >= rowCount())
        return false;
    int destination = row;
    // A row of -1 means the drop landed on an item, giving that item's row, or on the empty area,
    // giving the end of the list.
    if (destination < 0)
        destination = parent.isValid() ? parent.row() : rowCount();
    // moveRows emits aboutToMove again and, on a real move, reordered.
    moveRows({}, source, 1, {}, destination);
    // The row has moved already; false keeps the view from removing the "dragged away" source row as well.
    return false;
}

bool ReminderModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                             const QModelIndex& destinationParent, int destinationChild) {
    emit aboutToMove();
    // Only single rows of the flat list move, to a place from 0 to rowCount() inclusive.
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0 ||
        sourceRow >= rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // destinationChild is the row the moved row goes before, counted in the old list: for source
    // 2, destinations 2 and 3 both leave it where it is.
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1)
        return true; // already there
    beginMoveRows({}, sourceRow, sourceRow, {}, destinationChild);
    const auto from = m_rows.begin() + sourceRow;
    // Moving up, source 4 to destination 1 rotates rows 1..4 so old row 4 becomes row 1; moving
    // down, source 1 to destination 4 rotates rows 1..3 so old row 1 lands at row 3, just before
    // old row 4.
    if (destinationChild < sourceRow)
        std::rotate(m_rows.begin() + destinationChild, from, from + 1);
    else
        std::rotate(from, from + 1, m_rows.begin() + destinationChild);
    endMoveRows();
    emit reordered();
    return true;
}
