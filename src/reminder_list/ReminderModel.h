#pragma once

#include "store/ReminderRows.h"

#include <QAbstractTableModel>
#include <vector>

// The reminders of the shown category, in list order: check box, order number (the stored order + 1) and
// text, with the record's ID under IdRole.
class ReminderModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { OnColumn = 0, OrderColumn = 1, TextColumn = 2, ColumnCount = 3 };
    static constexpr int IdRole = Qt::UserRole + 99;

    explicit ReminderModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ReminderModel)

    // Shows these reminders. The same reminders in the same order read again only change what the rows show, so
    // that a view keeps its current index and selection; anything else is a new list.
    void setReminders(ReminderRows reminders);
    void setReminders(const std::vector<Reminder>& reminders);
    void clear();
    void append(const Reminder& reminder);
    // Takes the whole list whose first rows are the ones held: the others are added after them.
    void extendTo(ReminderRows whole);
    void remove(int row);
    // Gives row i the order i, shown as i + 1, in every row.
    void numberRows();
    // Puts a row back as it is stored, after the database refused a change made in the list: its switch and
    // text. Not a user's change, so no checkToggled.
    void restore(int row, bool on, const QString& text);
    // Puts the rows back in their stored order, after the database refused a new order.
    void restoreStoredOrder();
    Reminder at(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    qint64 id(int row) const { return m_rows[static_cast<size_t>(row)].id; }
    bool isOn(int row) const { return m_rows[static_cast<size_t>(row)].on != 0; }
    QString text(int row) const { return m_rows.text(static_cast<size_t>(row)); }
    const ReminderRows& rows() const { return m_rows; }
    // A copy of every row, one Reminder each: for a look at a short list.
    std::vector<Reminder> reminders() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Rows are dragged within the list only. Qt 6.4's view drops through dropMimeData, which moves the row
    // itself; Qt 6.8's moves it through moveRows and never calls dropMimeData for a move inside the view.
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

signals:
    // The user switched a row's check box.
    void checkToggled(int row);
    // The user changed a row's text; `before` is what it showed until then.
    void textEdited(int row, const QString& before);
    // A row is about to move through the view (a drag, whichever way the view drops it) or the keyboard, before
    // its place is checked: the rows it lands among are to be all there.
    void aboutToMove();
    // A row has moved: dragged in the view (whichever way the view moves it) or moved by the keyboard. The new
    // order is to be stored; a row that lands where it was moves nothing and says nothing.
    void reordered();
    // A view has drawn rows set by setReminders(): said once per setReminders(), after the drawing.
    void drawn();

private:
    ReminderRows m_rows;
    mutable bool m_drawnSaid = false;
};
