#pragma once

#include "store/Error.h"
#include "store/Reminder.h"
#include "store/ReminderStore.h"

#include <memory>
#include <optional>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QItemSelectionModel;
class QTimer;
class ReminderModel;

// The reminders of the shown category and everything done to them, without widgets: loading, switching,
// editing, adding, deleting, moving and renumbering, putting the list back after a refused write, and the
// export and import files. It owns the main window's connection to the database, the list's model and its
// selection (the spoken cycle's only cursor). A call that fails returns its Error; the words the user reads for
// it come from the list's message functions, one per message, and the window shows them.
class ReminderList : public QObject {
    Q_OBJECT

public:
    explicit ReminderList(const QString& databaseFile, QObject* parent = nullptr);
    ~ReminderList() override;
    Q_DISABLE_COPY_MOVE(ReminderList)

    // Whether the database file could be opened; without it every call does nothing (one that has a value to
    // give fails as Error::Kind::NotOpen). The window says so once, as it opens.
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
    // The IDs of the listed reminders in list order, without the one at skipRow; the rest of a long list is read
    // first.
    std::vector<qint64> listedIds(int skipRow = -1);

    // Shows a category's reminders, the first one selected. When the file cannot be read (another program
    // holds it) the list keeps its rows if they are this category's and the read is tried again until it
    // succeeds; the error says why. A long list shows its first screen first: the rest is read once a view has drawn
    // those rows (or after a second when none does), and at once by every call that works on the whole list.
    Result<void> load(qint64 categoryId);
    // The rows a long list shows before the rest is read.
    static constexpr int kFirstRows = 200;
    // Why the database refused the last read of the list; nothing once a read succeeded.
    const std::optional<Error>& readProblem() const { return m_readProblem; }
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

    // The changes below store what the list shows. One the database refuses is put back in the list at once and
    // the list is read again once the view is done with the rows it may be holding (a write may come from inside
    // the view: a check box click, an editor closing); the error says why (refusalMessage).

    // Stores the switch of a row as the list shows it.
    Result<void> storeSwitch(int row);
    // Stores a row's text as the list shows it; `before` is put back should the database refuse it.
    Result<void> storeText(int row, const QString& before);
    // Moves a row one place up (-1) or down (+1) in the list and keeps it selected; the new order is stored
    // by saveOrder(). False when there is no place to move it to.
    bool moveRow(int row, int offset);
    // Numbers the listed reminders 0, 1, ... in the database and in the order column.
    Result<void> saveOrder();
    // Deletes the reminder with this ID, wherever it now stands. A reminder that is gone meanwhile leaves
    // the others numbered as they are.
    Result<void> deleteReminder(qint64 reminderId);
    // What the user is told of a change above that was refused: "Couldn't save your change. Error: " and the
    // reason. A file removed or replaced is told once, in a sentence of its own; after that nothing: the list
    // is only put back. Asked once for each refusal.
    std::optional<QString> refusalMessage(const Error& error);

    // Adds a new reminder at the end of a category and selects it; its row. Error::Kind::CategoryGone: another
    // program deleted the category, the categories shown are out of date.
    Result<int> addReminder(qint64 categoryId);
    static QString addRefusedMessage(const Error& error);

    // The text of every reminder for the export; an empty list when there is nothing to export.
    QStringList exportTexts() const;
    // Writes texts, one per line, to a file. An existing file is replaced only by a whole new one.
    static Result<void> writeExport(const QString& fileName, const QStringList& texts);
    static QString exportRefusedMessage(const QString& fileName, const Error& error);

    struct Imported {
        int count = 0;     // none when the file holds no reminder
        int firstRow = -1; // the first imported reminder, selected; -1 when none was stored
    };
    // Adds each line of a text file as a switched-on reminder at the end of a category and shows it. A file
    // that cannot be imported is Error::Kind::File; Error::Kind::CategoryGone as for addReminder.
    Result<Imported> importFile(qint64 categoryId, const QString& fileName);
    // What the user is told after an import, whether it succeeded or not.
    static QString importMessage(const QString& fileName, const Result<Imported>& imported);

signals:
    // The list was read again after a refusal and its selection put back.
    void reloaded();

private:
    // The database refused a write: the list is read again once the view is done with its rows. Returns the
    // error, for the call to hand on.
    Error putBackLater(const Error& error);
    // Reads a category; wait says whether to wait out another program's lock; firstRows whether a long list may
    // show its first rows before the rest is read.
    Result<void> read(qint64 categoryId, bool wait, bool firstRows = false);
    // Reads the rest of a list whose first rows alone are shown, if any.
    void readRest(ReminderStore::Wait wait);
    // Whether the list shows this category as the file holds it: read without a problem, every change made in the
    // list since stored, and nothing committed to the file from elsewhere since the read (its data version).
    bool showsFileAsRead(qint64 categoryId);

    std::unique_ptr<ReminderStore> m_store;
    ReminderModel* m_model;
    QItemSelectionModel* m_selection;
    std::optional<qint64> m_shownCategory;
    // Retries a reload that the database refused.
    QTimer* m_retryReload;
    std::optional<Error> m_readProblem;
    // The file's data version when the shown category was last read; none after a refused read or write.
    std::optional<qint64> m_readVersion;
    // A row was moved in the list and the new order is not stored yet.
    bool m_orderUnsaved = false;
    // The list shows only its first rows: the data version they were read at.
    struct Rest {
        std::optional<qint64> version;
    };
    std::optional<Rest> m_rest;
    // Reads the rest where no view draws the list.
    QTimer* m_readRestLater;
    // The renumbering asked for while the rest was unread, done once it is read.
    bool m_orderAfterRest = false;
    // The database file was replaced or removed: said once, then every refused write is only put back.
    bool m_detachedSaid = false;
};
