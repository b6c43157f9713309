#include "Connection.h"

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {
int connectionCount = 0;

// A lock that outlasted the wait is also said in words a user knows what to do with.
QString withLockHint(QString text, int primaryResultCode) {
    if (primaryResultCode == SQLITE_BUSY || primaryResultCode == SQLITE_LOCKED)
        text += QStringLiteral(" (another program is using the database file; try again once it is done)");
    return text;
}

// What the database itself said, without the driver's own words ("Unable to fetch row") after it.
QString describe(const QSqlError& error) {
    const QString own = error.databaseText().trimmed();
    return withLockHint(own.isEmpty() ? error.text().trimmed() : own, error.nativeErrorCode().toInt() & 0xff);
}

// Writers wait this long for a lock held by another connection or another copy of the program.
int busyTimeoutMs = 5000;
} // namespace

void Connection::setBusyTimeoutMs(int ms) {
    busyTimeoutMs = ms;
}

Connection::Connection(const QString& file, Mode mode)
    : m_name(QStringLiteral("kv-%1").arg(++connectionCount)), m_file(file), m_busyTimeoutMs(busyTimeoutMs) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    // A URI with mode=rw keeps SQLite from creating a missing file behind our back.
    const QString uri = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                        (mode == Mode::Create ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw"));
    db.setDatabaseName(uri);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        m_lastError = describe(db.lastError());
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

bool Connection::exec(const QString& sql, const QVariantList& values) {
    QSqlQuery query(db());
    if (!prepare(query, sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return exec(query);
}

bool Connection::exec(QSqlQuery& query) {
    if (query.exec())
        return true;
    m_lastError = describe(query.lastError());
    return false;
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

bool Connection::failWithSqlite(int resultCode) {
    sqlite3* h = handle();
    m_lastError =
        withLockHint(h ? QString::fromUtf8(sqlite3_errmsg(h)).trimmed() : QString::fromUtf8(sqlite3_errstr(resultCode)),
                     resultCode & 0xff);
    return false;
}

std::optional<qint64> Connection::dataVersion() {
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next()) {
        m_lastError = describe(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

bool Connection::fail(const QString& text) {
    m_lastError = text;
    return false;
}

bool Connection::prepare(QSqlQuery& query, const QString& sql) {
    if (query.prepare(sql))
        return true;
    m_lastError = describe(query.lastError());
    return false;
}

bool Connection::isDetached() {
    if (m_detached || m_inode == 0)
        return m_detached;
    struct stat now {};
    m_detached =
        ::stat(QFile::encodeName(m_file).constData(), &now) != 0 || now.st_dev != m_device || now.st_ino != m_inode;
    return m_detached;
}

QString Connection::detachedText() const {
    return QStringLiteral("The database file %1 was removed or replaced by another program. Restart Kestrelvane "
                          "to use the file now at that place.")
        .arg(QDir::toNativeSeparators(m_file));
}

bool Connection::withoutWaiting(const std::function<bool()>& body) {
    // The timeout is the connection's own (sqlite3_busy_timeout), so no other connection is affected.
    QSqlQuery pragma(db());
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    const bool done = body();
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyTimeoutMs));
    return done;
}

bool Connection::transact(const std::function<bool()>& body) {
    if (isDetached())
        return fail(detachedText());
    QSqlDatabase d = db();
    if (!d.transaction()) {
        m_lastError = describe(d.lastError());
        return false;
    }
    if (body()) {
        if (d.commit())
            return true;
        m_lastError = describe(d.lastError());
    }
    d.rollback();
    return false;
}
