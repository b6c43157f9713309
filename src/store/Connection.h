#pragma once

#include "Error.h"

#include <functional>
#include <optional>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

struct sqlite3;

// One named connection to the database file, closed and removed when the object goes. Every window that
// works on the database holds one of its own.
class Connection {
public:
    // Fails when the file is missing: a connection never creates the database file.
    explicit Connection(const QString& file);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    bool isOpen() const;
    // Why the file could not be opened (Error::Kind::NotOpen, the database's words), or success.
    const Result<void>& opened() const { return m_opened; }
    QSqlDatabase db() const;

    // Prepares sql, binds values to its ? in order and runs it.
    Result<void> exec(const QString& sql, const QVariantList& values = {});
    // Runs an already prepared and bound query.
    Result<void> exec(QSqlQuery& query);
    // Prepares sql on query.
    Result<void> prepare(QSqlQuery& query, const QString& sql);

    // SQLite's own handle of this connection, for the reads and writes that go through a whole category of a long
    // list and bypass Qt SQL; null when the connection is not open.
    sqlite3* handle() const;
    // A failure that SQLite itself reported on handle() (its result code), in the words exec() gives.
    Error sqliteError(int resultCode) const;

    // SQLite's count of the changes that other connections, of this program or another, committed to the file:
    // it changes only then, never for this connection's own writes.
    Result<qint64> dataVersion();

    // Runs body in one transaction: commits when it succeeds, rolls back otherwise, and returns body's error or
    // the commit's. Refused (Error::Kind::Detached) once the file at the path is no longer the one this
    // connection opened.
    Result<void> transact(const std::function<Result<void>()>& body);

    // Runs body with a busy timeout of zero: a statement that meets another connection's lock fails at once
    // instead of waiting, so that a call the program repeats anyway never holds up the user-interface thread.
    template <class Body> auto withoutWaiting(Body&& body) {
        // The timeout is the connection's own (sqlite3_busy_timeout), so no other connection is affected.
        setBusyTimeout(0);
        auto done = body();
        setBusyTimeout(m_busyTimeoutMs);
        return done;
    }

    // True once the file at the path this connection was opened on has been deleted or replaced by another
    // file (compared by device and inode): what is written after that would land in a file nobody sees again.
    // It stays true for the life of the connection.
    bool isDetached();

    // Test seam: how long connections opened from now on wait for another connection's lock.
    static void setBusyTimeoutMs(int ms);

private:
    // What a refused write says once the file is detached, with the file's path.
    Error detached() const;
    void setBusyTimeout(int ms);

    QString m_name;
    QString m_file;
    Result<void> m_opened;
    int m_busyTimeoutMs = 0;
    // The opened file's identity, 0 and 0 when it could not be told.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    bool m_detached = false;
};
