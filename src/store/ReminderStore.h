#pragma once

#include "Connection.h"
#include "Reminder.h"

#include <optional>
#include <QCoreApplication>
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

// The settings row as the main window reads it when it opens. NULL columns read as 0 or the empty text.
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
// one call and one transaction; a call that fails stores nothing and leaves the database's own words in
// errorText(). Reads return nothing (std::nullopt) when the database refused them. A write whose reminder or
// category another program removed meanwhile stores nothing and fails with reminderGone() or categoryGone();
// every write fails with Connection::detachedText() once the file at the path is no longer the one opened.
class ReminderStore {
    Q_DECLARE_TR_FUNCTIONS(ReminderStore)

public:
    // Why a write failed whose reminder or category another program removed meanwhile, in the user's language.
    static QString reminderGone();
    static QString categoryGone();

    // Whether a read waits out the busy timeout for another connection's lock. A read that is retried anyway
    // (the reload of a list the database refused) does not, so that it never blocks the thread it runs on.
    enum class Wait { ForLock, No };

    explicit ReminderStore(const QString& file);
    Q_DISABLE_COPY_MOVE(ReminderStore)

    bool isOpen() const { return m_db.isOpen(); }
    QString errorText() const { return m_db.errorText(); }
    // True once the file at the path was deleted or replaced: no write reaches it any more (see Connection).
    bool isDetached() { return m_db.isDetached(); }

    // Reading.
    std::optional<StoredSettings> settings();
    // Every category, sorted by name.
    std::optional<std::vector<Category>> categories();
    std::optional<QString> categoryName(qint64 categoryId);
    // The reminders of a category in their stored order.
    std::optional<std::vector<Reminder>> reminders(qint64 categoryId, Wait wait = Wait::ForLock);
    // The text of every reminder of every category, category by category.
    std::optional<QStringList> allReminderTexts();

    // Reminders.
    bool setOn(qint64 reminderId, bool on);
    bool setText(qint64 reminderId, const QString& text);
    // Numbers the reminders of a category 0, 1, ... in the order listed; any of its reminders the list does
    // not hold (another program's) follow in their stored order. Only orders that change are written.
    bool saveOrder(qint64 categoryId, const std::vector<qint64>& listed);
    // Adds a switched-on reminder after the listed ones and renumbers the category with it; its ID, or
    // nothing on failure (also when the category is gone).
    std::optional<qint64> addReminder(qint64 categoryId, const QString& text, const std::vector<qint64>& listed);
    // Adds switched-on reminders with these texts after the listed ones, in this order, and renumbers the
    // category with them; false when any of them could not be stored (then none is).
    bool importReminders(qint64 categoryId, const QStringList& texts, const std::vector<qint64>& listed);
    // Deletes a reminder of a category and renumbers the ones that remain listed.
    bool deleteReminder(qint64 categoryId, qint64 reminderId, const std::vector<qint64>& remaining);

    // Settings.
    bool setInterval(int seconds);
    // What the main window leaves behind when it closes: the selected category (none: NULL) and, when given,
    // its geometry.
    bool storeClosingState(std::optional<qint64> lastCategory, const std::optional<StoredGeometry>& geometry);

    // Categories.
    std::optional<qint64> addCategory(const QString& name);
    bool renameCategory(qint64 categoryId, const QString& name);
    // Deletes a category with all of its reminders.
    bool deleteCategory(qint64 categoryId);

private:
    // Runs one bound statement that must change at least one row; none changed means its target is gone.
    bool change(const QString& sql, const QVariantList& values, const QString& gone);
    bool categoryExists(qint64 categoryId);
    bool writeOrder(qint64 categoryId, const std::vector<qint64>& listed);

    Connection m_db;
};
