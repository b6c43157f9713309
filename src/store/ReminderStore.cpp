#include "ReminderStore.h"

#include "DatabaseFile.h"

#include <algorithm>
#include <memory>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

namespace {

// A forward-only SELECT with its values bound, ready to step through.
Result<QSqlQuery> select(Connection& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db.db());
    query.setForwardOnly(true);
    if (Result<void> prepared = db.prepare(query, sql); !prepared)
        return prepared.error();
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (Result<void> ran = db.exec(query); !ran)
        return ran.error();
    return query;
}

QVariant nullable(std::optional<qint64> id) {
    return id ? QVariant(*id) : QVariant(QMetaType(QMetaType::LongLong));
}

// A statement prepared on the connection's own SQLite handle, for the calls that go through a whole category (a
// list of 100,000 reminders): Qt SQL makes a QVariant of every column of every row, and a UTF-16 copy of every
// text. Finalized when it goes.
class Statement {
public:
    Statement(Connection& db, const char* sql) : m_db(db) {
        sqlite3* handle = db.handle();
        m_result = handle ? sqlite3_prepare_v2(handle, sql, -1, &m_statement, nullptr) : SQLITE_MISUSE;
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Q_DISABLE_COPY_MOVE(Statement)

    // Why it could not be prepared, or success.
    Result<void> prepared() const {
        if (m_statement)
            return {};
        return m_db.sqliteError(m_result);
    }
    sqlite3_stmt* get() const { return m_statement; }
    // The next row; false at the end and on a failure (finished() tells which).
    bool next() {
        m_result = sqlite3_step(m_statement);
        return m_result == SQLITE_ROW;
    }
    // Once next() gave false: success at the end, or why the statement failed.
    Result<void> finished() const {
        if (m_result == SQLITE_DONE || m_result == SQLITE_ROW)
            return {};
        return m_db.sqliteError(m_result);
    }
    // Runs a statement that returns no rows with these values bound, then makes it ready for the next values.
    Result<void> run(std::initializer_list<qint64> values) {
        int i = 0;
        for (const qint64 value : values)
            sqlite3_bind_int64(m_statement, ++i, value);
        next();
        Result<void> done = finished();
        sqlite3_reset(m_statement);
        return done;
    }

private:
    Connection& m_db;
    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_OK;
};

// TheOrder as Qt SQL reads it (NULL as nothing, a fraction rounded as QVariant does, a text as QString reads a
// number), and whether it is an integer, the only kind this code orders itself: SQLite orders NULL, fractions and
// texts, which another program may have stored, by rules of its own.
struct StoredOrder {
    std::optional<qint64> value;
    bool isInteger = true;
};

StoredOrder storedOrder(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return {sqlite3_column_int64(statement, column), true};
    case SQLITE_NULL:
        return {std::nullopt, false};
    case SQLITE_FLOAT:
        return {QVariant(sqlite3_column_double(statement, column)).toLongLong(), false};
    default:
        return {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                  sqlite3_column_bytes(statement, column))
                    .toLongLong(),
                false};
    }
}

// Adds the row of a "Select ID, Reminder, OnOff, TheOrder"; whether its order is an integer.
bool appendRow(ReminderRows& rows, sqlite3_stmt* row) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    const int textBytes = sqlite3_column_bytes(row, 1);
    const unsigned char* onOff = sqlite3_column_text(row, 2);
    // "on" in any case, as QString::compare with Qt::CaseInsensitive has it (no other letter folds to o or n).
    const bool on = sqlite3_column_bytes(row, 2) == 2 && (onOff[0] | 0x20) == 'o' && (onOff[1] | 0x20) == 'n';
    const StoredOrder order = storedOrder(row, 3);
    rows.append(sqlite3_column_int64(row, 0), QByteArrayView(text, textBytes), on, order.value.value_or(0));
    return order.isInteger;
}

} // namespace

ReminderStore::ReminderStore(const QString& file) : m_db(file) {
    if (!m_db.isOpen())
        return;
    // Added to files made before it, by whichever window opens the file first; nothing when it is there already. A
    // file that cannot take it (read-only, held by another program) is read as well, only slower: firstReminderRows
    // names no index, and SQLite takes this one where it finds it.
    m_db.withoutWaiting([this] {
        QSqlQuery create(m_db.db());
        return create.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS NagCategoryOrder ON Nag(CategoryID, TheOrder)"));
    });
}

Result<StoredSettings> ReminderStore::settings() {
    auto query = select(m_db, QStringLiteral("Select * from Settings"));
    if (!query)
        return query.error();
    StoredSettings s;
    // A lost row reads as one of NULLs; the next write gives it back (ensureSettingsRow).
    if (!query->next())
        return s;
    auto read = [&](const char* column) { return query->value(QString::fromLatin1(column)); };
    s.geometry = {read("MainTop").toInt(), read("MainLeft").toInt(), read("MainHeight").toInt(),
                  read("MainWidth").toInt()};
    s.seconds = read("Seconds").toString();
    s.lastCategory = read("LastCategory").toLongLong();
    return s;
}

Result<std::vector<Category>> ReminderStore::categories() {
    auto query = select(m_db, QStringLiteral("Select * From Category Order by Name"));
    if (!query)
        return query.error();
    const QSqlRecord record = query->record();
    const int idField = record.indexOf(QStringLiteral("ID"));
    const int nameField = record.indexOf(QStringLiteral("Name"));
    std::vector<Category> categories;
    while (query->next())
        categories.push_back({query->value(idField).toLongLong(), query->value(nameField).toString()});
    return categories;
}

Result<QString> ReminderStore::categoryName(qint64 categoryId) {
    auto query = select(m_db, QStringLiteral("Select * from Category where ID=?"), {categoryId});
    if (!query)
        return query.error();
    if (!query->next())
        return Error::categoryGone();
    return query->value(QStringLiteral("Name")).toString();
}

Result<ReminderRows> ReminderStore::reminderRows(qint64 categoryId, Wait wait, std::optional<qint64>* dataVersion) {
    auto run = [&]() -> Result<ReminderRows> {
        if (dataVersion) {
            const Result<qint64> version = m_db.dataVersion();
            if (!version)
                return version.error();
            *dataVersion = *version;
        }
        return readRows(categoryId, false);
    };
    return wait == Wait::ForLock ? run() : m_db.withoutWaiting(run);
}

Result<ReminderStore::FirstRows> ReminderStore::firstReminderRows(qint64 categoryId, int count,
                                                                  std::optional<qint64>* dataVersion) {
    const Result<qint64> version = m_db.dataVersion();
    if (!version)
        return version.error();
    *dataVersion = *version;
    // Walked on NagCategoryOrder in order, stopping after the first rows. In a file without it, found on the
    // category's index, SQLite's sorter keeping only the first rows it has met (the LIMIT). One row beyond them
    // tells that there are more, without counting them all.
    Statement first(m_db, "Select ID, Reminder, OnOff, TheOrder From Nag Where CategoryID=? Order by TheOrder, ID "
                          "Limit ?");
    if (Result<void> prepared = first.prepared(); !prepared)
        return prepared.error();
    sqlite3_bind_int64(first.get(), 1, categoryId);
    sqlite3_bind_int64(first.get(), 2, count + 1);
    FirstRows read;
    while (first.next()) {
        if (read.rows.size() == count) {
            read.more = true;
            break;
        }
        appendRow(read.rows, first.get());
    }
    if (Result<void> done = first.finished(); !done)
        return done.error();
    return read;
}

Result<std::vector<Reminder>> ReminderStore::reminders(qint64 categoryId, Wait wait) {
    const Result<ReminderRows> rows = reminderRows(categoryId, wait);
    if (!rows)
        return rows.error();
    std::vector<Reminder> reminders;
    reminders.reserve(static_cast<size_t>(rows->size()));
    for (size_t row = 0; row < static_cast<size_t>(rows->size()); ++row)
        reminders.push_back(rows->at(row));
    return reminders;
}

Result<ReminderRows> ReminderStore::readRows(qint64 categoryId, bool sortedBySqlite) {
    // Unsorted, the rows come in the order of their IDs and are sorted here, which spares SQLite sorting whole rows
    // with their texts.
    Statement select(
        m_db, sortedBySqlite ? "Select ID, Reminder, OnOff, TheOrder From Nag Where CategoryID=? Order by TheOrder, ID"
                             : "Select ID, Reminder, OnOff, TheOrder From Nag Where CategoryID=?");
    if (Result<void> prepared = select.prepared(); !prepared)
        return prepared.error();
    sqlite3_stmt* row = select.get();
    sqlite3_bind_int64(row, 1, categoryId);
    ReminderRows rows;
    // Counted on the category's index alone, so that the rows are never copied to grow.
    Statement count(m_db, "Select count(*) From Nag Where CategoryID=?");
    if (count.prepared()) {
        sqlite3_bind_int64(count.get(), 1, categoryId);
        if (count.next())
            rows.reserve(static_cast<size_t>(sqlite3_column_int64(count.get(), 0)));
    }
    bool integerOrders = true;
    while (select.next())
        integerOrders = appendRow(rows, row) && integerOrders;
    if (Result<void> done = select.finished(); !done)
        return done.error();
    if (!sortedBySqlite && !integerOrders)
        return readRows(categoryId, true);
    if (!sortedBySqlite) {
        const auto before = [](const ReminderRows::Row& a, const ReminderRows::Row& b) {
            return a.order != b.order ? a.order < b.order : a.id < b.id;
        };
        if (!std::is_sorted(rows.begin(), rows.end(), before))
            std::sort(rows.begin(), rows.end(), before);
    }
    rows.squeeze();
    return rows;
}

Result<QStringList> ReminderStore::allReminderTexts() {
    auto query = select(m_db, QStringLiteral("Select * from Nag Order By CategoryID"));
    if (!query)
        return query.error();
    const int textField = query->record().indexOf(QStringLiteral("Reminder"));
    QStringList texts;
    while (query->next())
        texts.append(query->value(textField).toString());
    return texts;
}

Result<void> ReminderStore::change(const QString& sql, const QVariantList& values, const Error& gone) {
    QSqlQuery query(m_db.db());
    if (Result<void> prepared = m_db.prepare(query, sql); !prepared)
        return prepared;
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (Result<void> ran = m_db.exec(query); !ran)
        return ran;
    if (query.numRowsAffected() == 0)
        return gone;
    return {};
}

Result<void> ReminderStore::checkCategoryExists(qint64 categoryId) {
    auto category = select(m_db, QStringLiteral("Select * from Category where ID=?"), {categoryId});
    if (!category)
        return category.error();
    const bool exists = category->next();
    category->finish();
    if (!exists)
        return Error::categoryGone();
    return {};
}

Result<void> ReminderStore::setOn(qint64 reminderId, bool on) {
    return m_db.transact([&] {
        return change(QStringLiteral("Update Nag Set OnOff=? where ID=?"),
                      {on ? QStringLiteral("on") : QStringLiteral("off"), reminderId}, Error::reminderGone());
    });
}

Result<void> ReminderStore::setText(qint64 reminderId, const QString& text) {
    return m_db.transact([&] {
        return change(QStringLiteral("Update Nag Set Reminder=? where ID=?"), {text, reminderId},
                      Error::reminderGone());
    });
}

Result<void> ReminderStore::writeOrder(qint64 categoryId, const std::vector<qint64>& listed) {
    // What is stored, read inside the transaction, decides which rows need writing: the category's reminders in
    // their stored order (by TheOrder, then ID).
    struct Stored {
        qint64 id;
        StoredOrder order;
    };
    std::vector<Stored> stored;
    bool sortedBySqlite = false;
    while (true) {
        Statement select(m_db, sortedBySqlite ? "Select ID, TheOrder From Nag Where CategoryID=? Order by TheOrder, ID"
                                              : "Select ID, TheOrder From Nag Where CategoryID=?");
        if (Result<void> prepared = select.prepared(); !prepared)
            return prepared;
        sqlite3_bind_int64(select.get(), 1, categoryId);
        stored.clear();
        bool integerOrders = true;
        while (select.next()) {
            stored.push_back({sqlite3_column_int64(select.get(), 0), storedOrder(select.get(), 1)});
            integerOrders = integerOrders && stored.back().order.isInteger;
        }
        if (Result<void> done = select.finished(); !done)
            return done;
        if (sortedBySqlite || integerOrders)
            break;
        sortedBySqlite = true; // SQLite orders NULL, fractions and texts by rules of its own
    }
    const auto before = [](const Stored& a, const Stored& b) {
        return a.order.value != b.order.value ? a.order.value < b.order.value : a.id < b.id;
    };
    if (!sortedBySqlite && !std::is_sorted(stored.begin(), stored.end(), before))
        std::sort(stored.begin(), stored.end(), before);

    // Where each ID stands among the stored rows, found by binary search.
    std::vector<std::pair<qint64, size_t>> byId;
    byId.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i)
        byId.emplace_back(stored[i].id, i);
    std::sort(byId.begin(), byId.end());
    std::vector<size_t> wanted; // indexes into stored: the listed ones first, then the others as stored
    wanted.reserve(stored.size());
    std::vector<bool> placed(stored.size(), false);
    for (const qint64 id : listed) {
        const auto found = std::lower_bound(byId.begin(), byId.end(), std::pair(id, size_t(0)));
        if (found != byId.end() && found->first == id && !placed[found->second]) {
            placed[found->second] = true;
            wanted.push_back(found->second);
        }
    }
    for (size_t i = 0; i < stored.size(); ++i) {
        if (!placed[i])
            wanted.push_back(i);
    }

    Statement update(m_db, "Update Nag Set TheOrder=? where ID=?");
    if (Result<void> prepared = update.prepared(); !prepared)
        return prepared;
    for (size_t order = 0; order < wanted.size(); ++order) {
        const Stored& row = stored[wanted[order]];
        if (row.order.value == static_cast<qint64>(order))
            continue;
        // Rows read in this transaction: none can be gone.
        if (Result<void> written = update.run({static_cast<qint64>(order), row.id}); !written)
            return written;
    }
    return {};
}

Result<void> ReminderStore::saveOrder(qint64 categoryId, const std::vector<qint64>& listed) {
    return m_db.transact([&] { return writeOrder(categoryId, listed); });
}

Result<qint64> ReminderStore::transactForId(const std::function<Result<void>(qint64& id)>& body) {
    qint64 id = 0;
    if (Result<void> stored = m_db.transact([&] { return body(id); }); !stored)
        return stored.error();
    return id;
}

Result<qint64> ReminderStore::addReminder(qint64 categoryId, const QString& text, const std::vector<qint64>& listed) {
    return transactForId([&](qint64& id) -> Result<void> {
        if (Result<void> category = checkCategoryExists(categoryId); !category)
            return category;
        QSqlQuery insert(m_db.db());
        if (Result<void> prepared = m_db.prepare(
                insert, QStringLiteral("INSERT INTO Nag (Reminder, OnOff, Interval, CategoryID) VALUES (?, ?, ?, ?)"));
            !prepared)
            return prepared;
        insert.addBindValue(text);
        insert.addBindValue(QStringLiteral("on"));
        insert.addBindValue(60);
        insert.addBindValue(categoryId);
        if (Result<void> added = m_db.exec(insert); !added)
            return added;
        id = insert.lastInsertId().toLongLong();
        // The new reminder goes last.
        std::vector<qint64> order = listed;
        order.push_back(id);
        return writeOrder(categoryId, order);
    });
}

Result<void> ReminderStore::importReminders(qint64 categoryId, const QStringList& texts,
                                            const std::vector<qint64>& listed) {
    return m_db.transact([&]() -> Result<void> {
        if (Result<void> category = checkCategoryExists(categoryId); !category)
            return category;
        QSqlQuery insert(m_db.db());
        if (Result<void> prepared =
                m_db.prepare(insert, QStringLiteral("INSERT INTO Nag (Reminder, OnOff, Interval, CategoryID, TheOrder) "
                                                    "VALUES (?, ?, ?, ?, ?)"));
            !prepared)
            return prepared;
        std::vector<qint64> order = listed;
        order.reserve(listed.size() + static_cast<size_t>(texts.size()));
        // Numbered in place already, so the renumbering below writes nothing for them.
        qint64 next = static_cast<qint64>(listed.size());
        insert.bindValue(1, QStringLiteral("on"));
        insert.bindValue(2, 60);
        insert.bindValue(3, categoryId);
        for (const QString& text : texts) {
            insert.bindValue(0, text);
            insert.bindValue(4, next++);
            if (Result<void> added = m_db.exec(insert); !added)
                return added;
            order.push_back(insert.lastInsertId().toLongLong());
        }
        return writeOrder(categoryId, order);
    });
}

Result<void> ReminderStore::deleteReminder(qint64 categoryId, qint64 reminderId, const std::vector<qint64>& remaining) {
    return m_db.transact([&] {
        if (Result<void> deleted =
                change(QStringLiteral("Delete from Nag where ID=?"), {reminderId}, Error::reminderGone());
            !deleted)
            return deleted;
        return writeOrder(categoryId, remaining);
    });
}

Result<void> ReminderStore::setInterval(int seconds) {
    return m_db.transact([&] {
        if (Result<void> row = store::ensureSettingsRow(m_db); !row)
            return row;
        return m_db.exec(QStringLiteral("Update Settings Set Seconds=?"), {seconds});
    });
}

Result<void> ReminderStore::storeClosingState(std::optional<qint64> lastCategory,
                                              const std::optional<StoredGeometry>& geometry) {
    return m_db.transact([&]() -> Result<void> {
        if (Result<void> row = store::ensureSettingsRow(m_db); !row)
            return row;
        if (Result<void> category =
                m_db.exec(QStringLiteral("Update Settings Set LastCategory=?"), {nullable(lastCategory)});
            !category)
            return category;
        if (!geometry)
            return {};
        return m_db.exec(QStringLiteral("Update Settings Set MainTop=?, MainLeft=?, MainHeight=?, MainWidth=?"),
                         {geometry->top, geometry->left, geometry->height, geometry->width});
    });
}

Result<qint64> ReminderStore::addCategory(const QString& name) {
    return transactForId([&](qint64& id) -> Result<void> {
        QSqlQuery insert(m_db.db());
        if (Result<void> prepared = m_db.prepare(insert, QStringLiteral("Insert Into Category (Name) Values (?)"));
            !prepared)
            return prepared;
        insert.addBindValue(name);
        if (Result<void> added = m_db.exec(insert); !added)
            return added;
        id = insert.lastInsertId().toLongLong();
        return {};
    });
}

Result<void> ReminderStore::renameCategory(qint64 categoryId, const QString& name) {
    return m_db.transact([&] {
        return change(QStringLiteral("Update Category Set Name=? where ID=?"), {name, categoryId},
                      Error::categoryGone());
    });
}

Result<void> ReminderStore::deleteCategory(qint64 categoryId) {
    // The reminders and their category go together or not at all.
    return m_db.transact([&] {
        if (Result<void> reminders = m_db.exec(QStringLiteral("Delete from Nag where CategoryID=?"), {categoryId});
            !reminders)
            return reminders;
        return change(QStringLiteral("Delete from Category where ID=?"), {categoryId}, Error::categoryGone());
    });
}
