#include "Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {
int connectionCount = 0;

// SQLite's primary result codes for a lock held by another connection.
bool isLock(int primaryResultCode) {
    return primaryResultCode == SQLITE_BUSY || primaryResultCode == SQLITE_LOCKED;
}

// What the database said; a lock that outlasted the wait is also said in words a user knows what to do with.
Error describe(QString text, int resultCode, Error::Kind kind = Error::Kind::Refused) {
    if (isLock(resultCode & 0xff))
        //: %1 is the database's own words about the lock; the bracket says what to do.
        text = QCoreApplication::translate("Connection", "%1 (another program is using the database file; try again "
                                                         "once it is done)")
                   .arg(text);
    return {kind, text};
}

// What a call on a connection that could not be opened says; why it could not is said when it is opened.
Error notOpen() {
    //: Follows "Error:"; a small first letter, no full stop.
    return {Error::Kind::NotOpen, QCoreApplication::translate("Connection", "the database file is not open")};
}

// What the database itself said, without the driver's own words ("Unable to fetch row") after it.
Error describe(const QSqlError& error, Error::Kind kind = Error::Kind::Refused) {
    const QString own = error.databaseText().trimmed();
    return describe(own.isEmpty() ? error.text().trimmed() : own, error.nativeErrorCode().toInt(), kind);
}

// Writers wait this long for a lock held by another connection or another copy of the program.
int busyTimeoutMs = 5000;
} // namespace

void Connection::setBusyTimeoutMs(int ms) {
    busyTimeoutMs = ms;
}

Connection::Connection(const QString& file)
    : m_name(QStringLiteral("kv-%1").arg(++connectionCount)), m_file(file), m_busyTimeoutMs(busyTimeoutMs) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    // A URI with mode=rw keeps SQLite from creating a missing file behind our back.
    const QString uri = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw");
    db.setDatabaseName(uri);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        m_opened = describe(db.lastError(), Error::Kind::NotOpen);
        return;
    }
    struct stat opened {};
    if (::stat(QFile::encodeName(file).constData(), &opened) == 0) {
        m_device = opened.st_dev;
        m_inode = opened.st_ino;
    }
}

Connection::~Connection() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool Connection::isOpen() const {
    return db().isOpen();
}

QSqlDatabase Connection::db() const {
    return QSqlDatabase::database(m_name, false);
}

Result<void> Connection::exec(const QString& sql, const QVariantList& values) {
    QSqlQuery query(db());
    if (Result<void> prepared = prepare(query, sql); !prepared)
        return prepared;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return exec(query);
}

Result<void> Connection::exec(QSqlQuery& query) {
    if (query.exec())
        return {};
    return describe(query.lastError());
}

sqlite3* Connection::handle() const {
    const QSqlDatabase d = db();
    if (!d.isOpen())
        return nullptr;
    const QVariant h = d.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

Error Connection::sqliteError(int resultCode) const {
    sqlite3* h = handle();
    if (!h)
        return notOpen();
    return describe(QString::fromUtf8(sqlite3_errmsg(h)).trimmed(), resultCode);
}

Result<qint64> Connection::dataVersion() {
    if (!isOpen())
        return notOpen();
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return describe(query.lastError());
    return query.value(0).toLongLong();
}

Result<void> Connection::prepare(QSqlQuery& query, const QString& sql) {
    if (!isOpen())
        return notOpen();
    if (query.prepare(sql))
        return {};
    return describe(query.lastError());
}

bool Connection::isDetached() {
    if (m_detached || m_inode == 0)
        return m_detached;
    struct stat now {};
    m_detached =
        ::stat(QFile::encodeName(m_file).constData(), &now) != 0 || now.st_dev != m_device || now.st_ino != m_inode;
    return m_detached;
}

Error Connection::detached() const {
    //: %1 is the database file's path.
    return {Error::Kind::Detached,
            QCoreApplication::translate("Connection", "The database file %1 was removed or replaced by another "
                                                      "program. Restart Kestrelvane to use the file now at that place.")
                .arg(QDir::toNativeSeparators(m_file))};
}

void Connection::setBusyTimeout(int ms) {
    QSqlQuery pragma(db());
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

Result<void> Connection::transact(const std::function<Result<void>()>& body) {
    if (!isOpen())
        return notOpen();
    if (isDetached())
        return detached();
    QSqlDatabase d = db();
    if (!d.transaction())
        return describe(d.lastError());
    Result<void> done = body();
    if (done) {
        if (d.commit())
            return done;
        done = describe(d.lastError());
    }
    d.rollback();
    return done;
}
