#include "TestDatabase.h"

#include "platform/ProgramFolder.h"
#include "store/code.h"
#include "store/DatabaseFile.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace testsupport;

TestFolder::TestFolder() {
    ProgramFolder::set(m_dir.path());
    ProgramFolder::setUserData(userDataPath());
    code::AppDataFolder = m_dir.path();
    code::fGlobalDB = dbFile();
    code::FirstRun = false;
}

QString TestFolder::userDataPath() const {
    return QDir(m_dir.path()).filePath(QStringLiteral("user-data"));
}

QString TestFolder::dbFile() const {
    return QDir(m_dir.path()).filePath(QString::fromLatin1(store::kDatabaseFileName));
}

void TestFolder::createDatabase() {
    QString error;
    if (!store::createDatabase(dbFile(), &error))
        QFAIL(qPrintable(QStringLiteral("could not create the test database: ") + error));
}

void testsupport::storeReminders(const QString& file, const QStringList& texts) {
    Peek peek(file);
    QVERIFY(peek.exec("DELETE FROM Nag"));
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY(peek.exec("INSERT INTO Nag (ID, Reminder, OnOff, Interval, CategoryID, TheOrder) "
                          "VALUES (?, ?, 'on', 0, 1, ?)",
                          {11 + i, texts.at(i), i}));
}

Peek::Peek(const QString& file) : m_connection(file) {}

QList<QVariantList> Peek::rows(const QString& sql, const QVariantList& values) {
    QSqlQuery query(m_connection.db());
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    QList<QVariantList> result;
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
    return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
}

bool Peek::exec(const QString& sql, const QVariantList& values) {
    return m_connection.exec(sql, values);
}
