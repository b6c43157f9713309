#include "DatabaseFile.h"

#include "Connection.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sys/file.h>
#include <sys/stat.h>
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

Result<void> seed(Connection& connection) {
    for (const char* statement : kSchema) {
        if (Result<void> made = connection.exec(QString::fromLatin1(statement)); !made)
            return made;
    }
    if (Result<void> settings = store::ensureSettingsRow(connection); !settings)
        return settings;
    if (Result<void> category = connection.exec(QStringLiteral("INSERT INTO Category (ID, Name) VALUES (?, ?)"),
                                                {1, QStringLiteral("Trading Reminders")});
        !category)
        return category;
    int order = 1;
    for (const char* text : kSeedReminders) {
        if (Result<void> reminder =
                connection.exec(QStringLiteral("INSERT INTO Nag (Reminder, OnOff, Interval, CategoryID, TheOrder) "
                                               "VALUES (?, ?, ?, ?, ?)"),
                                {QString::fromUtf8(text), QStringLiteral("on"), 0, 1, order++});
            !reminder)
            return reminder;
    }
    return {};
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

// What could not be done (in the user's language) and the system's own words why.
Error systemError(const QString& what, int error) {
    return {Error::Kind::File, QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)))};
}

// A database being made holds a lock (flock, which SQLite's own POSIX locks do not touch) on its temporary file
// until it is renamed into place. A temporary file whose lock can be taken was left by a creation that died,
// and goes; one that is still locked is another copy's creation under way.
void removeLeftovers(const QString& file) {
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QString::fromLatin1(store::kTemporaryFileEnding);
    const QStringList found =
        info.dir().entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : found) {
        const QByteArray path = QFile::encodeName(info.dir().filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ELOOP) // a link of that name is none of ours either
                ::unlink(path.constData());
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

// A new temporary file, made by mkstemp (so never through a link) with the permissions SQLite gives a file it
// creates, and locked: its descriptor, which the caller closes.
Result<int> makeTemporaryFile(const QString& file, QByteArray* name) {
    *name = QFile::encodeName(file) + store::kTemporaryFileEnding + "XXXXXX";
    const int fd = ::mkostemp(name->data(), O_CLOEXEC);
    if (fd < 0)
        //: Why a new database file could not be made; a small first letter. Followed by ": " and the system's words.
        return systemError(QCoreApplication::translate("DatabaseFile", "cannot make a file in the folder"), errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0644 & ~mask);
    ::flock(fd, LOCK_EX);
    return fd;
}

// Renames the made file to its place unless something is there already; a link there is not followed.
Result<void> putInPlace(const QByteArray& made, const QString& file) {
    const QByteArray target = QFile::encodeName(file);
    struct stat there {};
    // A zero-byte file holds nothing: it goes, the one case where something there is replaced.
    if (::lstat(target.constData(), &there) == 0 && S_ISREG(there.st_mode) && there.st_size == 0)
        ::unlink(target.constData());
    int result = ::renameat2(AT_FDCWD, made.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A filesystem without RENAME_NOREPLACE: link() never replaces either.
        result = ::link(made.constData(), target.constData());
        if (result == 0)
            ::unlink(made.constData());
    }
    if (result != 0) {
        return errno == EEXIST
                   //: Why a new database file could not be made; a small first letter, no full stop.
                   ? Error{Error::Kind::File,
                           QCoreApplication::translate("DatabaseFile", "another file of that name was made meanwhile")}
                   //: Why a new database file could not be made; a small first letter. Followed by ": " and the
                   //: system's words.
                   : systemError(QCoreApplication::translate("DatabaseFile", "cannot rename the new file into place"),
                                 errno);
    }
    // The rename itself is made durable with the folder.
    const int folder =
        ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

// SQLite's primary result codes for a database that cannot be written: SQLITE_PERM, SQLITE_READONLY,
// SQLITE_IOERR, SQLITE_CANTOPEN (its journal cannot be made).
bool refusesWriting(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 3 || code == 8 || code == 10 || code == 14;
}

} // namespace

bool store::needsCreating(const QString& file) {
    struct stat there {};
    if (::lstat(QFile::encodeName(file).constData(), &there) != 0)
        return errno == ENOENT;
    return S_ISREG(there.st_mode) && there.st_size == 0;
}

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

Result<void> store::createDatabase(const QString& file) {
    removeLeftovers(file);
    QByteArray made;
    const Result<int> lock = makeTemporaryFile(file, &made);
    if (!lock)
        return lock.error();
    Result<void> created = [&]() -> Result<void> {
        Connection connection(QFile::decodeName(made));
        if (!connection.isOpen())
            return connection.opened();
        // The file becomes the database only by the rename: a rollback journal on disk would protect nothing,
        // and might be made through a link planted under its name.
        if (Result<void> journal = connection.exec(QStringLiteral("PRAGMA journal_mode = MEMORY")); !journal)
            return journal;
        return connection.transact([&] { return seed(connection); });
    }();
    // Its content on disk before its name is, so that a power cut never leaves the name on an empty file.
    if (created && ::fsync(*lock) != 0)
        //: Why a new database file could not be made; a small first letter. Followed by ": " and the system's words.
        created = systemError(QCoreApplication::translate("DatabaseFile", "cannot write the new file to disk"), errno);
    if (created)
        created = putInPlace(made, file);
    if (!created)
        ::unlink(made.constData());
    ::close(*lock);
    return created;
}

Result<void> store::ensureSettingsRow(Connection& connection) {
    return connection.exec(
        QStringLiteral("INSERT INTO Settings (ID, MainTop, MainLeft, MainHeight, MainWidth, Seconds) "
                       "SELECT ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM Settings)"),
        kDefaultSettings);
}

Result<void> store::checkUsable(const QString& file) {
    auto unusable = [](const QString& why) { return Error{Error::Kind::File, why}; };
    const QByteArray path = QFile::encodeName(file);
    struct stat link {};
    struct stat target {};
    if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (::stat(path.constData(), &target) != 0)
            //: Why an existing database file is refused at start; follows "Can't open database file.".
            return unusable(
                QCoreApplication::translate("DatabaseFile", "It is a symbolic link to a file that does not exist."));
        // Whoever can plant the link must not choose the file the program writes to.
        if (target.st_uid != ::geteuid())
            //: Why an existing database file is refused at start; follows "Can't open database file.".
            return unusable(QCoreApplication::translate(
                "DatabaseFile", "It is a symbolic link to a file that belongs to another user."));
    }
    if (::stat(path.constData(), &target) == 0 && !S_ISREG(target.st_mode))
        //: Why an existing database file is refused at start; follows "Can't open database file.".
        return unusable(QCoreApplication::translate("DatabaseFile", "It is not a regular file."));
    if (!isReadableDatabase(file))
        //: Why an existing database file is refused at start; follows "Can't open database file.".
        return unusable(
            QCoreApplication::translate("DatabaseFile", "The file is not an SQLite database, or it is damaged."));
    Connection connection(file);
    for (const auto& expected : kExpected) {
        const QString table = QString::fromLatin1(expected.table);
        const QSqlRecord record = connection.db().record(table);
        if (record.isEmpty())
            //: %1 is a table's name.
            return unusable(
                QCoreApplication::translate("DatabaseFile", "It is not a Kestrelvane database: it has no table %1.")
                    .arg(table));
        for (const char* column : expected.columns) {
            if (!record.contains(QString::fromLatin1(column)))
                //: %1 is a table's name, %2 a column's.
                return unusable(QCoreApplication::translate(
                                    "DatabaseFile", "It is not a Kestrelvane database: its table %1 has no column %2.")
                                    .arg(table, QString::fromLatin1(column)));
        }
    }
    return {};
}

bool store::isWritable(const QString& file) {
    Connection connection(file);
    if (!connection.isOpen())
        return false;
    bool writable = true;
    connection.withoutWaiting([&] {
        QSqlQuery probe(connection.db());
        // A table made and dropped again by the rollback: it writes the file's first page, which is what opens
        // the journal or finds the file read-only. No statement that only takes a lock would.
        for (const char* statement : {"BEGIN IMMEDIATE", "CREATE TABLE KestrelvaneWriteProbe (x)"}) {
            if (!probe.exec(QString::fromLatin1(statement))) {
                writable = !refusesWriting(probe.lastError());
                break;
            }
        }
        probe.exec(QStringLiteral("ROLLBACK"));
        return writable;
    });
    return writable;
}
