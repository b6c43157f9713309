#pragma once

#include "store/Reminder.h"

#include <memory>
#include <optional>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QItemSelectionModel;
class QTimer;
class ReminderModel;
class ReminderStore;

// The reminders of the shown category and everything done to them, without widgets: loading, switching,
// editing, adding, deleting, moving and renumbering, putting the list back after a refused write, and the
// export and import files. It owns the main window's connection to the database, the list's model and its
// selection (the spoken cycle's only cursor). What the user must be told comes out as `refused` or as the
// result of a call; the window shows it.
class ReminderList : public QObject {
    Q_OBJECT

public:
    explicit ReminderList(const QString& databaseFile, QObject* parent = nullptr);
    ~ReminderList() override;
    Q_DISABLE_COPY_MOVE(ReminderList)

    // Whether the database file could be opened; without it every call does nothing.
    bool isOpen() const;
    // The connection, for the settings and categories the window reads and stores itself.
    ReminderStore& store() const { return *m_store; }
    ReminderModel* model() const { return m_model; }
    QItemSelectionModel* selection() const { return m_selection; }

    // The selected row, or -1.
    int selectedRow() const;
    // Selects a whole row; an index outside the rows leaves no row selected. Only the selection moves, never the
    // current index where a view's keyboard focus is: that is the view's and the window's (see Main).
    void selectRow(int row);
    // The IDs of the listed reminders in list order, without the one at skipRow.
    std::vector<qint64> listedIds(int skipRow = -1) const;

    // Shows a category's reminders, the first one selected. When the file cannot be read (another program
    // holds it) the list keeps its rows if they are this category's and the read is tried again until it
    // succeeds; false then.
    bool load(qint64 categoryId);
    // What the last read of the list that the database refused said; empty once a read succeeded.
    QString readProblem() const { return m_readProblem; }
    // Shows no category.
    void clear();
    // Reads the shown category again, keeping the same reminder selected wherever it now stands. It follows a
    // user's action that has waited for another program's lock already, so it never waits itself (nor do its
    // retries): the window never freezes while the file is held.
    void reloadKeepingSelection();

    // What stands in the way of a run over the shown category, checked on the list as stored.
    enum class StartCheck { Ready, NoReminders, AllSwitchedOff };
    // Reads the category again for a run (what is spoken is what is stored, not what the list happened to
    // show), keeping the selected row, and tells whether a run can start. When the file cannot be read, the
    // list as shown is checked and readProblem() says why.
    StartCheck reloadForStart(qint64 categoryId);

    // Stores the switch of a row as the list shows it.
    void storeSwitch(int row);
    // Stores a row's text as the list shows it; `before` is put back should the database refuse it.
    void storeText(int row, const QString& before);
    // Moves a row one place up (-1) or down (+1) in the list and keeps it selected; the new order is stored
    // by saveOrder(). False when there is no place to move it to.
    bool moveRow(int row, int offset);
    // Numbers the listed reminders 0, 1, ... in the database and in the order column.
    void saveOrder();
    // Adds a new reminder at the end of a category and selects it; its row, or nothing when it was not
    // stored (then the user has been told).
    std::optional<int> addReminder(qint64 categoryId);
    // Deletes the reminder with this ID, wherever it now stands. A reminder that is gone meanwhile leaves
    // the others numbered as they are.
    void deleteReminder(qint64 reminderId);

    // The text of every reminder for the export; an empty list when there is nothing to export.
    QStringList exportTexts() const;
    // Writes texts, one per line, to a file; empty on success, otherwise what to tell the user. An existing
    // file is replaced only by a whole new one.
    static QString writeExport(const QString& fileName, const QStringList& texts);

    struct ImportResult {
        QString message;   // what to tell the user, on success as on failure
        int firstRow = -1; // the first imported reminder, selected; -1 when none was stored
    };
    // Adds each line of a text file as a switched-on reminder at the end of a category and shows it.
    ImportResult importFile(qint64 categoryId, const QString& fileName);

signals:
    // The database refused a change made in the list: the list is put back as stored and reloaded.
    void refused(const QString& message);
    // A write found its category gone (another program deleted it): the categories must be read again.
    void categoryGone();
    // The list was read again after a refusal and its selection put back.
    void reloaded();

private:
    // The database refused a write: tell why and show what it holds once the view is done with the rows it
    // may be holding (a write may come from inside the view: a check box click, an editor closing).
    void reportRefusal();
    // Reads a category; wait says whether to wait out another program's lock.
    bool read(qint64 categoryId, bool wait);
    // The messages of a refused export (the file and why) and a refused import (why).
    static QString exportFailure(const QString& fileName, const QString& reason);
    static QString importFailure(const QString& reason);

    std::unique_ptr<ReminderStore> m_store;
    ReminderModel* m_model;
    QItemSelectionModel* m_selection;
    std::optional<qint64> m_shownCategory;
    // Retries a reload that the database refused.
    QTimer* m_retryReload;
    QString m_readProblem;
    // The database file was replaced or removed: said once, then every refused write is only put back.
    bool m_detachedSaid = false;
};
