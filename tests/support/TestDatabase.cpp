/*
 * Gives each test its own program folder in a temporary directory, plus a second database
 * connection to read and change what the program stores. TestFolder points the program folder
 * seams at its directory as soon as it is made, so it must exist before anything the program reads
 * from the folder. createDatabase() then makes the file at dbFile(), and context() names that file
 * as the global database. Peek runs SQL through a Connection of its own: rows() is what value(),
 * updates() and snapshot() read through, while exec(), logUpdates() and forgetUpdates() write.
 */
#include "TestDatabase.h"

#include "platform/ProgramFolder.h"
#include "store/DatabaseFile.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace testsupport;

TestFolder::TestFolder() {
    // Both seams are set here, so the folder in use is the one of the TestFolder made last, until
    // resetSeams() unsets them.
    ProgramFolder::set(m_dir.path());
    ProgramFolder::setUserData(userDataPath());
}

QString TestFolder::userDataPath() const {
    return QDir(m_dir.path()).filePath(QStringLiteral("user-data"));
}

QString TestFolder::dbFile() const {
    return QDir(m_dir.path()).filePath(QString::fromLatin1(store::kDatabaseFileName));
}

bool TestFolder::createDatabase() {
    if (const Result<void> created = store::createDatabase(dbFile()); !created) {
        qWarning("could not create the test database: %s", qPrintable(created.error().reason));
        return false;
    }
    return true;
}

code::RunContext TestFolder::context() const {
    code::RunContext context;
    context.fGlobalDB = dbFile();
    return context;
}

bool testsupport::storeReminders(const QString& file, const QStringList& texts) {
    Peek peek(file);
    if (!peek.exec("DELETE FROM Nag"))
        return false;
    // IDs start at 11 and TheOrder at 0, so three texts get IDs 11, 12 and 13 with orders 0, 1 and
    // 2; the first failed insert returns false at once.
    for (int i = 0; i < texts.size(); ++i) {
        if (!peek.exec("INSERT INTO Nag (ID, Reminder, OnOff, Interval, CategoryID, TheOrder) "
                       "VALUES (?, ?, 'on', 0, 1, ?)",
                       {11 + i, texts.at(i), i}))
            return false;
    }
    return true;
}

Peek::Peek(const QString& file) : m_connection(file) {}

QList<QVariantList> Peek::rows(const QString& sql, const QVariantList& values) {
    QSqlQuery query(m_connection.db());
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    QList<QVariantList> result;
    // A failing query yields no rows, so callers see an error the same as an empty result.
    if (!query.exec())
        return result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        result.append(row);
    }
    return result;
}

QVariant Peek::value(const QString& sql, const QVariantList& values) {
    const QList<QVariantList> r = rows(sql, values);
    // An empty result and a row without columns both give a null QVariant.
    return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
}

Result<void> Peek::exec(const QString& sql, const QVariantList& values) {
    return m_connection.exec(sql, values);
}

bool Peek::logUpdates(const QString& table, const QString& column, const QStringList& logged) {
    // The leading space joins onto UPDATE, so column "OnOff" makes "AFTER UPDATE OF OnOff", and an
    // empty column makes the trigger fire on any update of the table.
    const QString of = column.isEmpty() ? QString() : QStringLiteral(" OF ") + column;
    QStringList values;
    for (const QString& name : logged)
        values << QStringLiteral("new.") + name;
    // Logged columns a and b become "new.a || '|' || new.b", so a row updated to 1 and x logs
    // "1|x"; because of IF NOT EXISTS, a second call keeps the first trigger and its columns.
    return exec(QStringLiteral("CREATE TABLE IF NOT EXISTS TestUpdates (Value)")) &&
           exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS TestLogUpdates AFTER UPDATE%1 ON %2 "
                               "BEGIN INSERT INTO TestUpdates VALUES (%3); END")
                    .arg(of, table, values.join(QStringLiteral(" || '|' || "))));
}

QStringList Peek::updates() {
    QStringList logged;
    // Ordering by rowid gives the log in the order the trigger wrote it.
    for (const QVariantList& row : rows(QStringLiteral("SELECT Value FROM TestUpdates ORDER BY rowid")))
        logged << row.value(0).toString();
    return logged;
}

bool Peek::forgetUpdates() {
    return bool(exec(QStringLiteral("DELETE FROM TestUpdates")));
}

QString Peek::snapshot() {
    QStringList lines;
    for (const char* sql :
         {"SELECT * FROM Settings", "SELECT * FROM Category ORDER BY ID", "SELECT * FROM Nag ORDER BY ID"}) {
        // Rows of the three tables follow one another with no marker between the tables, one line
        // per row.
        for (const QVariantList& row : rows(QString::fromLatin1(sql))) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            lines << cells.join('|');
        }
    }
    return lines.join('\n');
}
