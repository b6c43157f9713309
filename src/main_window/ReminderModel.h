#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// One reminder as the list shows it.
struct Reminder {
    qint64 id = 0;       // the record's ID; 0 when blank
    QString text;        // the reminder text as shown
    qint64 shownOrder{}; // the order column: stored TheOrder + 1
    bool on = false;     // the check box
};

// The reminders of the shown category, in list order: check box, order number and text, with the record's
// ID under IdRole (the row's hidden ID cell).
class ReminderModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { OnColumn = 0, OrderColumn = 1, TextColumn = 2, ColumnCount = 3 };
    static constexpr int IdRole = Qt::UserRole + 99;

    explicit ReminderModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ReminderModel)

    void setReminders(std::vector<Reminder> reminders);
    void clear();
    const Reminder& at(int row) const { return m_rows[static_cast<size_t>(row)]; }
    const std::vector<Reminder>& reminders() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Reminder> m_rows;
};
