#include "ReminderStore.h"

#include "DatabaseFile.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <unordered_map>
#include <unordered_set>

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

} // namespace

ReminderStore::ReminderStore(const QString& file) : m_db(file) {}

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

Result<std::vector<Reminder>> ReminderStore::reminders(qint64 categoryId, Wait wait) {
    auto run = [&] {
        return select(m_db, QStringLiteral("Select * From Nag Where CategoryID=? Order by TheOrder"), {categoryId});
    };
    Result<QSqlQuery> query = wait == Wait::ForLock ? run() : m_db.withoutWaiting(run);
    if (!query)
        return query.error();
    const QSqlRecord record = query->record();
    const int idField = record.indexOf(QStringLiteral("ID"));
    const int textField = record.indexOf(QStringLiteral("Reminder"));
    const int onField = record.indexOf(QStringLiteral("OnOff"));
    const int orderField = record.indexOf(QStringLiteral("TheOrder"));
    std::vector<Reminder> rows;
    while (query->next()) {
        Reminder r;
        r.id = query->value(idField).toLongLong();
        r.text = query->value(textField).toString();
        r.on = query->value(onField).toString().compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
        r.order = query->value(orderField).toLongLong();
        rows.push_back(std::move(r));
    }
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
    // What is stored, read inside the transaction, decides which rows need writing.
    auto stored = select(m_db, QStringLiteral("Select ID, TheOrder From Nag Where CategoryID=? Order by TheOrder, ID"),
                         {categoryId});
    if (!stored)
        return stored.error();
    std::vector<qint64> storedIds;
    std::unordered_map<qint64, std::optional<qint64>> storedOrder;
    while (stored->next()) {
        const qint64 id = stored->value(0).toLongLong();
        const QVariant order = stored->value(1);
        storedIds.push_back(id);
        storedOrder.emplace(id, order.isNull() ? std::nullopt : std::optional(order.toLongLong()));
    }
    stored->finish();

    std::vector<qint64> wanted;
    wanted.reserve(storedIds.size());
    std::unordered_set<qint64> placed;
    for (const qint64 id : listed) {
        if (storedOrder.count(id) && placed.insert(id).second)
            wanted.push_back(id);
    }
    for (const qint64 id : storedIds) {
        if (!placed.count(id))
            wanted.push_back(id);
    }

    QSqlQuery update(m_db.db());
    if (Result<void> prepared = m_db.prepare(update, QStringLiteral("Update Nag Set TheOrder=? where ID=?")); !prepared)
        return prepared;
    for (qint64 order = 0; order < static_cast<qint64>(wanted.size()); ++order) {
        const qint64 id = wanted[static_cast<size_t>(order)];
        if (storedOrder[id] == order)
            continue;
        update.bindValue(0, order);
        update.bindValue(1, id);
        if (Result<void> written = m_db.exec(update); !written) // rows read in this transaction: none can be gone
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
