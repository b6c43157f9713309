#include "DatabaseFile.h"

#include "Connection.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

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

bool seed(Connection& connection) {
    for (const char* statement : kSchema) {
        if (!connection.exec(QString::fromLatin1(statement)))
            return false;
    }
    if (!connection.exec(QStringLiteral("INSERT INTO Settings (ID, MainTop, MainLeft, MainHeight, MainWidth, Seconds) "
                                        "VALUES (?, ?, ?, ?, ?, ?)"),
                         {1, 100, 100, 600, 915, 60}))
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
