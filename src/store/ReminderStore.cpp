#include "ReminderStore.h"

#include "DatabaseFile.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <unordered_map>
#include <unordered_set>

namespace {

// A forward-only SELECT with its values bound, ready to step through; nothing when it failed.
std::optional<QSqlQuery> select(Connection& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db.db());
    query.setForwardOnly(true);
    if (!db.prepare(query, sql))
        return std::nullopt;
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!db.exec(query))
        return std::nullopt;
    return query;
}

QVariant nullable(std::optional<qint64> id) {
    return id ? QVariant(*id) : QVariant(QMetaType(QMetaType::LongLong));
}

} // namespace

ReminderStore::ReminderStore(const QString& file) : m_db(file) {}

QString ReminderStore::reminderGone() {
    //: Why a change was not stored: another program removed the reminder meanwhile. Follows "Error:"; a small
    //: first letter, no full stop.
    return tr("the reminder no longer exists");
}

QString ReminderStore::categoryGone() {
    //: Why a change was not stored: another program removed the category meanwhile. Follows "Error:"; a small
    //: first letter, no full stop.
    return tr("the category no longer exists");
}

std::optional<StoredSettings> ReminderStore::settings() {
    auto query = select(m_db, QStringLiteral("Select * from Settings"));
    if (!query || !query->next())
        return std::nullopt;
    auto read = [&](const char* column) { return query->value(QString::fromLatin1(column)); };
    StoredSettings s;
    s.geometry = {read("MainTop").toInt(), read("MainLeft").toInt(), read("MainHeight").toInt(),
                  read("MainWidth").toInt()};
    s.seconds = read("Seconds").toString();
    s.lastCategory = read("LastCategory").toLongLong();
    return s;
}

std::optional<std::vector<Category>> ReminderStore::categories() {
    auto query = select(m_db, QStringLiteral("Select * From Category Order by Name"));
    if (!query)
        return std::nullopt;
    const QSqlRecord record = query->record();
    const int idField = record.indexOf(QStringLiteral("ID"));
    const int nameField = record.indexOf(QStringLiteral("Name"));
    std::vector<Category> categories;
    while (query->next())
        categories.push_back({query->value(idField).toLongLong(), query->value(nameField).toString()});
    return categories;
}

std::optional<QString> ReminderStore::categoryName(qint64 categoryId) {
    auto query = select(m_db, QStringLiteral("Select * from Category where ID=?"), {categoryId});
    if (!query || !query->next())
        return std::nullopt;
    return query->value(QStringLiteral("Name")).toString();
}

std::optional<std::vector<Reminder>> ReminderStore::reminders(qint64 categoryId, Wait wait) {
    std::optional<QSqlQuery> query;
    auto run = [&] {
        query = select(m_db, QStringLiteral("Select * From Nag Where CategoryID=? Order by TheOrder"), {categoryId});
        return query.has_value();
    };
    if (!(wait == Wait::ForLock ? run() : m_db.withoutWaiting(run)))
        return std::nullopt;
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

std::optional<QStringList> ReminderStore::allReminderTexts() {
    auto query = select(m_db, QStringLiteral("Select * from Nag Order By CategoryID"));
    if (!query)
        return std::nullopt;
    const int textField = query->record().indexOf(QStringLiteral("Reminder"));
    QStringList texts;
    while (query->next())
        texts.append(query->value(textField).toString());
    return texts;
}

bool ReminderStore::change(const QString& sql, const QVariantList& values, const QString& gone) {
    QSqlQuery query(m_db.db());
    if (!m_db.prepare(query, sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!m_db.exec(query))
        return false;
    return query.numRowsAffected() > 0 || m_db.fail(gone);
}

bool ReminderStore::categoryExists(qint64 categoryId) {
    auto category = select(m_db, QStringLiteral("Select * from Category where ID=?"), {categoryId});
    if (!category)
        return false;
    const bool exists = category->next();
    category->finish();
    return exists || m_db.fail(categoryGone());
}

bool ReminderStore::setOn(qint64 reminderId, bool on) {
    return m_db.transact([&] {
        return change(QStringLiteral("Update Nag Set OnOff=? where ID=?"),
                      {on ? QStringLiteral("on") : QStringLiteral("off"), reminderId}, reminderGone());
    });
}

bool ReminderStore::setText(qint64 reminderId, const QString& text) {
    return m_db.transact([&] {
        return change(QStringLiteral("Update Nag Set Reminder=? where ID=?"), {text, reminderId}, reminderGone());
    });
}

bool ReminderStore::writeOrder(qint64 categoryId, const std::vector<qint64>& listed) {
    // What is stored, read inside the transaction, decides which rows need writing.
    auto stored = select(m_db, QStringLiteral("Select ID, TheOrder From Nag Where CategoryID=? Order by TheOrder, ID"),
                         {categoryId});
    if (!stored)
        return false;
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
    if (!m_db.prepare(update, QStringLiteral("Update Nag Set TheOrder=? where ID=?")))
        return false;
    for (qint64 order = 0; order < static_cast<qint64>(wanted.size()); ++order) {
        const qint64 id = wanted[static_cast<size_t>(order)];
        if (storedOrder[id] == order)
            continue;
        update.bindValue(0, order);
        update.bindValue(1, id);
        if (!m_db.exec(update)) // rows read in this transaction: none can be gone
            return false;
    }
    return true;
}

bool ReminderStore::saveOrder(qint64 categoryId, const std::vector<qint64>& listed) {
    return m_db.transact([&] { return writeOrder(categoryId, listed); });
}

std::optional<qint64> ReminderStore::addReminder(qint64 categoryId, const QString& text,
                                                 const std::vector<qint64>& listed) {
    qint64 id = 0;
    const bool stored = m_db.transact([&] {
        QSqlQuery insert(m_db.db());
        if (!categoryExists(categoryId) ||
            !m_db.prepare(
                insert, QStringLiteral("INSERT INTO Nag (Reminder, OnOff, Interval, CategoryID) VALUES (?, ?, ?, ?)")))
            return false;
        insert.addBindValue(text);
        insert.addBindValue(QStringLiteral("on"));
        insert.addBindValue(60);
        insert.addBindValue(categoryId);
        if (!m_db.exec(insert))
            return false;
        id = insert.lastInsertId().toLongLong();
        // The new reminder goes last.
        std::vector<qint64> order = listed;
        order.push_back(id);
        return writeOrder(categoryId, order);
    });
    return stored ? std::optional<qint64>(id) : std::nullopt;
}

bool ReminderStore::importReminders(qint64 categoryId, const QStringList& texts, const std::vector<qint64>& listed) {
    return m_db.transact([&] {
        QSqlQuery insert(m_db.db());
        if (!categoryExists(categoryId) ||
            !m_db.prepare(insert, QStringLiteral("INSERT INTO Nag (Reminder, OnOff, Interval, CategoryID, TheOrder) "
                                                 "VALUES (?, ?, ?, ?, ?)")))
            return false;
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
            if (!m_db.exec(insert))
                return false;
            order.push_back(insert.lastInsertId().toLongLong());
        }
        return writeOrder(categoryId, order);
    });
}

bool ReminderStore::deleteReminder(qint64 categoryId, qint64 reminderId, const std::vector<qint64>& remaining) {
    return m_db.transact([&] {
        return change(QStringLiteral("Delete from Nag where ID=?"), {reminderId}, reminderGone()) &&
               writeOrder(categoryId, remaining);
    });
}

bool ReminderStore::setInterval(int seconds) {
    return m_db.transact([&] {
        return store::ensureSettingsRow(m_db) && m_db.exec(QStringLiteral("Update Settings Set Seconds=?"), {seconds});
    });
}

bool ReminderStore::storeClosingState(std::optional<qint64> lastCategory,
                                      const std::optional<StoredGeometry>& geometry) {
    return m_db.transact([&] {
        if (!store::ensureSettingsRow(m_db) ||
            !m_db.exec(QStringLiteral("Update Settings Set LastCategory=?"), {nullable(lastCategory)}))
            return false;
        if (!geometry)
            return true;
        return m_db.exec(QStringLiteral("Update Settings Set MainTop=?, MainLeft=?, MainHeight=?, MainWidth=?"),
                         {geometry->top, geometry->left, geometry->height, geometry->width});
    });
}

std::optional<qint64> ReminderStore::addCategory(const QString& name) {
    qint64 id = 0;
    const bool stored = m_db.transact([&] {
        QSqlQuery insert(m_db.db());
        if (!m_db.prepare(insert, QStringLiteral("Insert Into Category (Name) Values (?)")))
            return false;
        insert.addBindValue(name);
        if (!m_db.exec(insert))
            return false;
        id = insert.lastInsertId().toLongLong();
        return true;
    });
    return stored ? std::optional<qint64>(id) : std::nullopt;
}

bool ReminderStore::renameCategory(qint64 categoryId, const QString& name) {
    return m_db.transact([&] {
        return change(QStringLiteral("Update Category Set Name=? where ID=?"), {name, categoryId}, categoryGone());
    });
}

bool ReminderStore::deleteCategory(qint64 categoryId) {
    // The reminders and their category go together or not at all.
    return m_db.transact([&] {
        return m_db.exec(QStringLiteral("Delete from Nag where CategoryID=?"), {categoryId}) &&
               change(QStringLiteral("Delete from Category where ID=?"), {categoryId}, categoryGone());
    });
}
