#pragma once

#include <functional>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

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

    // Runs body in one transaction: commits when it returns true, rolls back otherwise. Returns whether
    // the whole of it was stored.
    bool transact(const std::function<bool()>& body);

    // Test seam: how long connections opened from now on wait for another connection's lock.
    static void setBusyTimeoutMs(int ms);

private:
    QString m_name;
    QString m_lastError;
};
