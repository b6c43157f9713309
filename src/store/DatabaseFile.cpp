#include "DatabaseFile.h"

#include "Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <unistd.h>

namespace {

const char* const kSchema[] = {
    "CREATE TABLE Settings (ID integer PRIMARY KEY,MainTop integer,MainLeft integer,MainHeight integer,"
    "MainWidth integer,Seconds integer,LastCategory integer)",
    "CREATE TABLE Category (ID integer PRIMARY KEY,Name varchar)",
    "CREATE TABLE Nag (ID integer PRIMARY KEY,Reminder varchar, OnOff varchar, Interval integer, CategoryID integer, "
    "TheOrder integer)",
    "CREATE INDEX NagCategoryID ON Nag(CategoryID)",
};

const char* const kSeedReminders[] = {
    "In a trending market, trade in the direction of the primary trend.",
    "Plan your trade. Trade your plan.",
    "Never short a dull market.",
};

// A new file's settings: ID, MainTop, MainLeft, MainHeight, MainWidth, Seconds; LastCategory stays NULL.
const QVariantList kDefaultSettings{1, 100, 100, 600, 915, 60};

bool seed(Connection& connection) {
    for (const char* statement : kSchema) {
        if (!connection.exec(QString::fromLatin1(statement)))
            return false;
    }
    if (!store::ensureSettingsRow(connection))
        return false;
    if (!connection.exec(QStringLiteral("INSERT INTO Category (ID, Name) VALUES (?, ?)"),
                         {1, QStringLiteral("Trading Reminders")}))
        return false;
    int order = 1;
    for (const char* text : kSeedReminders) {
        if (!connection.exec(QStringLiteral("INSERT INTO Nag (Reminder, OnOff, Interval, CategoryID, TheOrder) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             {QString::fromUtf8(text), QStringLiteral("on"), 0, 1, order++}))
            return false;
    }
    return true;
}

// The tables and the columns of each that the program reads or writes.
const struct {
    const char* table;
    std::initializer_list<const char*> columns;
} kExpected[] = {
    {"Settings", {"ID", "MainTop", "MainLeft", "MainHeight", "MainWidth", "Seconds", "LastCategory"}},
    {"Category", {"ID", "Name"}},
    {"Nag", {"ID", "Reminder", "OnOff", "Interval", "CategoryID", "TheOrder"}},
};

void removeWithJournal(const QString& file) {
    QFile::remove(file + QStringLiteral("-journal"));
    QFile::remove(file);
}

} // namespace

bool store::isReadableDatabase(const QString& file) {
    // SQLite takes a zero-length file for an empty database; for us it is a file that lost its content.
    if (QFileInfo(file).size() == 0)
        return false;
    Connection connection(file);
    if (!connection.isOpen())
        return false;
    // Opening is lazy: reading the schema is what finds foreign bytes or a truncated file.
    QSqlQuery query(connection.db());
    query.setForwardOnly(true);
    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next();
}

bool store::createDatabase(const QString& file, QString* error) {
    bool created = false;
    {
        Connection connection(file, Connection::Mode::Create);
        created = connection.isOpen() && connection.transact([&] { return seed(connection); });
        if (!created && error)
            *error = connection.errorText();
    }
    if (!created)
        removeWithJournal(file);
    return created;
}

bool store::ensureSettingsRow(Connection& connection) {
    return connection.exec(
        QStringLiteral("INSERT INTO Settings (ID, MainTop, MainLeft, MainHeight, MainWidth, Seconds) "
                       "SELECT ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM Settings)"),
        kDefaultSettings);
}

QString store::unusableReason(const QString& file) {
    if (!isReadableDatabase(file))
        return QStringLiteral("The file is not an SQLite database, or it is damaged.");
    Connection connection(file);
    for (const auto& expected : kExpected) {
        const QString table = QString::fromLatin1(expected.table);
        const QSqlRecord record = connection.db().record(table);
        if (record.isEmpty())
            return QStringLiteral("It is not a Kestrelvane database: it has no table %1.").arg(table);
        for (const char* column : expected.columns) {
            if (!record.contains(QString::fromLatin1(column)))
                return QStringLiteral("It is not a Kestrelvane database: its table %1 has no column %2.")
                    .arg(table, QString::fromLatin1(column));
        }
    }
    return {};
}

bool store::isWritable(const QString& file) {
    // access() rather than the permission bits: it also says no on a read-only filesystem, even to root.
    const QByteArray path = QFile::encodeName(file);
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    return ::access(path.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0;
}
