#pragma once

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
    enum class Mode {
        OpenExisting, // fails when the file is missing; never creates it
        Create,       // creates the file when it is missing
    };

    explicit Connection(const QString& file, Mode mode = Mode::OpenExisting);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    bool isOpen() const;
    QSqlDatabase db() const;
    // The message of the last failure on this connection, for the user.
    QString errorText() const { return m_lastError; }

    // Prepares sql, binds values to its ? in order and runs it. A failure is recorded for errorText().
    bool exec(const QString& sql, const QVariantList& values = {});
    // Runs an already prepared and bound query, recording a failure likewise.
    bool exec(QSqlQuery& query);

    // SQLite's own handle of this connection, for the one read that bypasses Qt SQL (a long list); null when the
    // connection is not open.
    sqlite3* handle() const;
    // Records a failure that SQLite itself reported on handle() (its result code) for errorText(); returns false.
    bool failWithSqlite(int resultCode);

    // SQLite's count of the changes that other connections, of this program or another, committed to the file:
    // it changes only then, never for this connection's own writes. Nothing when the file could not be read.
    std::optional<qint64> dataVersion();

    // Records a failure of the caller's own finding (a row that is gone) for errorText(); returns false.
    bool fail(const QString& text);
    // Prepares sql on query, recording a failure like exec().
    bool prepare(QSqlQuery& query, const QString& sql);

    // Runs body in one transaction: commits when it returns true, rolls back otherwise. Returns whether
    // the whole of it was stored. Refused, with detachedText() as the error, once the file at the path is no
    // longer the one this connection opened.
    bool transact(const std::function<bool()>& body);

    // Runs body with a busy timeout of zero: a statement that meets another connection's lock fails at once
    // instead of waiting, so that a call the program repeats anyway never holds up the user-interface thread.
    bool withoutWaiting(const std::function<bool()>& body);

    // True once the file at the path this connection was opened on has been deleted or replaced by another
    // file (compared by device and inode): what is written after that would land in a file nobody sees again.
    // It stays true for the life of the connection.
    bool isDetached();
    // What a refused write says then, with the file's path.
    QString detachedText() const;

    // Test seam: how long connections opened from now on wait for another connection's lock.
    static void setBusyTimeoutMs(int ms);

private:
    QString m_name;
    QString m_file;
    QString m_lastError;
    int m_busyTimeoutMs = 0;
    // The opened file's identity, 0 and 0 when it could not be told.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    bool m_detached = false;
};
