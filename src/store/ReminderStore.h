#pragma once

#include "Connection.h"
#include "Error.h"
#include "Reminder.h"
#include "ReminderRows.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

// The main window's position and size as the settings row stores them.
struct StoredGeometry {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

// The settings row as the main window reads it when it opens. NULL columns, or a missing row, read as 0 or the
// empty text.
struct StoredSettings {
    StoredGeometry geometry;
    QString seconds;         // the interval as stored, as text
    qint64 lastCategory = 0; // 0 when none was stored
};

struct Category {
    qint64 id = 0;
    QString name;
};

// Every statement the program runs on the database file, over a connection of its own. Each user action is
// one call and one transaction; a call that fails stores nothing and returns why: the database's own words
// (Error::Kind::Refused), a reminder or category that another program removed meanwhile
// (Error::Kind::ReminderGone, Error::Kind::CategoryGone), or a file that is no longer the one opened
// (Error::Kind::Detached), for every write.
class ReminderStore {
public:
    // Whether a read waits out the busy timeout for another connection's lock. A read that is retried anyway
    // (the reload of a list the database refused) does not, so that it never blocks the thread it runs on.
    enum class Wait { ForLock, No };

    // Gives a file that lacks it the index NagCategoryOrder of each category's reminders by order, which lets the
    // first rows of a long list be read alone; where the file cannot be written, or another program holds it, the
    // file is left as it is.
    explicit ReminderStore(const QString& file);
    Q_DISABLE_COPY_MOVE(ReminderStore)

    bool isOpen() const { return m_db.isOpen(); }
    // Why the file could not be opened, or success.
    const Result<void>& opened() const { return m_db.opened(); }
    // True once the file at the path was deleted or replaced: no write reaches it any more (see Connection).
    bool isDetached() { return m_db.isDetached(); }

    // Reading.
    Result<StoredSettings> settings();
    // Every category, sorted by name.
    Result<std::vector<Category>> categories();
    Result<QString> categoryName(qint64 categoryId);
    // The reminders of a category in their stored order (by TheOrder, then by ID), held compactly. With
    // dataVersion, also the file's data version as it was just before the read.
    Result<ReminderRows> reminderRows(qint64 categoryId, Wait wait = Wait::ForLock,
                                      std::optional<qint64>* dataVersion = nullptr);
    // The first `count` of them (the first screen of a long list), whether there are more, and the data version
    // before the read: on NagCategoryOrder without going through the others; in a file without it, SQLite keeps
    // only the first rows as it goes through the category, so that no more than they are sorted or copied.
    struct FirstRows {
        ReminderRows rows;
        bool more = false;
    };
    Result<FirstRows> firstReminderRows(qint64 categoryId, int count, std::optional<qint64>* dataVersion);
    // The same, one Reminder each.
    Result<std::vector<Reminder>> reminders(qint64 categoryId, Wait wait = Wait::ForLock);
    // Changes only when another connection committed a change to the file (Connection::dataVersion).
    Result<qint64> dataVersion() { return m_db.dataVersion(); }
    // The text of every reminder of every category, category by category.
    Result<QStringList> allReminderTexts();

    // Reminders.
    Result<void> setOn(qint64 reminderId, bool on);
    Result<void> setText(qint64 reminderId, const QString& text);
    // Numbers the reminders of a category 0, 1, ... in the order listed; any of its reminders the list does
    // not hold (another program's) follow in their stored order. Only orders that change are written.
    Result<void> saveOrder(qint64 categoryId, const std::vector<qint64>& listed);
    // Adds a switched-on reminder after the listed ones and renumbers the category with it; its ID.
    Result<qint64> addReminder(qint64 categoryId, const QString& text, const std::vector<qint64>& listed);
    // Adds switched-on reminders with these texts after the listed ones, in this order, and renumbers the
    // category with them; a failure stores none of them.
    Result<void> importReminders(qint64 categoryId, const QStringList& texts, const std::vector<qint64>& listed);
    // Deletes a reminder of a category and renumbers the ones that remain listed.
    Result<void> deleteReminder(qint64 categoryId, qint64 reminderId, const std::vector<qint64>& remaining);

    // Settings.
    Result<void> setInterval(int seconds);
    // What the main window leaves behind when it closes: the selected category (none: NULL) and, when given,
    // its geometry.
    Result<void> storeClosingState(std::optional<qint64> lastCategory, const std::optional<StoredGeometry>& geometry);

    // Categories.
    Result<qint64> addCategory(const QString& name);
    Result<void> renameCategory(qint64 categoryId, const QString& name);
    // Deletes a category with all of its reminders.
    Result<void> deleteCategory(qint64 categoryId);

private:
    // Runs one bound statement that must change at least one row; none changed means its target is gone.
    Result<void> change(const QString& sql, const QVariantList& values, const Error& gone);
    Result<void> checkCategoryExists(qint64 categoryId);
    Result<void> writeOrder(qint64 categoryId, const std::vector<qint64>& listed);
    // Runs body in one transaction and returns the ID it sets.
    Result<qint64> transactForId(const std::function<Result<void>(qint64& id)>& body);
    // Reads a category's reminders straight through SQLite; sortedBySqlite leaves the order to SQLite.
    Result<ReminderRows> readRows(qint64 categoryId, bool sortedBySqlite);

    Connection m_db;
};
