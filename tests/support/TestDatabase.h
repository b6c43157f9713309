#pragma once

#include "ResultChecks.h"
#include "store/code.h"
#include "store/Connection.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace testsupport {

// A fresh program folder for one test: the program folder seams point into it.
class TestFolder {
public:
    TestFolder();
    Q_DISABLE_COPY_MOVE(TestFolder)

    QString path() const { return m_dir.path(); }
    QString dbFile() const;
    // The user's data folder for this test (not made until the program makes it).
    QString userDataPath() const;
    // Creates the database file with its seed rows, as a first start does; false (with a warning) when it could not.
    [[nodiscard]] bool createDatabase();
    // Where a run on this folder's database keeps its data, as a start that found the file decides it.
    code::RunContext context() const;

private:
    QTemporaryDir m_dir;
};

// Replaces the reminders of the file with one per text in category 1, with IDs 11, 12, ..., switched on and
// numbered 0, 1, ...; false when they could not be stored.
[[nodiscard]] bool storeReminders(const QString& file, const QStringList& texts);

// The database as another program sees it: a connection of its own.
class Peek {
public:
    explicit Peek(const QString& file);
    QList<QVariantList> rows(const QString& sql, const QVariantList& values = {});
    QVariant value(const QString& sql, const QVariantList& values = {});
    Result<void> exec(const QString& sql, const QVariantList& values = {});
    // Logs every update of a table from now on (of one column, when given; test-only SQL, never user text):
    // the new values of the columns `logged` of each updated row joined by '|', in the order written.
    // updates() reads the log.
    bool logUpdates(const QString& table, const QString& column, const QStringList& logged);
    QStringList updates();
    bool forgetUpdates();
    // Everything the program stores, as text, to compare before and after.
    QString snapshot();
    Connection& connection() { return m_connection; }

private:
    Connection m_connection;
};

} // namespace testsupport
