// The database file: schema and seed rows, creation that leaves nothing half made, recognising a file that
// is not a usable database.
#include "store/Connection.h"
#include "store/DatabaseFile.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

using testsupport::categoryNames;
using testsupport::Peek;
using testsupport::readFile;
using testsupport::TestFolder;

namespace {
void writeAll(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
} // namespace

class TestStore : public QObject {
    Q_OBJECT

private slots:
    void createdFileHasSchemaAndSeedRows();
    void createdSettingsTableHasColumnsInOrder();
    void failedCreationLeavesNoFile();
    void readableDatabase_data();
    void readableDatabase();
    void openingNeverCreatesAMissingFile();
    void connectionsWaitForALock();
};

void TestStore::createdFileHasSchemaAndSeedRows() {
    TestFolder folder;
    folder.createDatabase();
    Peek peek(folder.dbFile());

    const auto objects = peek.rows("SELECT type, name FROM sqlite_master ORDER BY name");
    QCOMPARE(objects, (QList<QVariantList>{
                          {"table", "Category"}, {"table", "Nag"}, {"index", "NagCategoryID"}, {"table", "Settings"}}));
    QCOMPARE(peek.value("SELECT sql FROM sqlite_master WHERE name='Category'").toString(),
             "CREATE TABLE Category (ID integer PRIMARY KEY,Name varchar)");
    QCOMPARE(peek.value("SELECT sql FROM sqlite_master WHERE name='Nag'").toString(),
             "CREATE TABLE Nag (ID integer PRIMARY KEY,Reminder varchar, OnOff varchar, Interval integer, "
             "CategoryID integer, TheOrder integer)");
    QCOMPARE(peek.value("SELECT sql FROM sqlite_master WHERE name='NagCategoryID'").toString(),
             "CREATE INDEX NagCategoryID ON Nag(CategoryID)");

    const auto settings = peek.rows("SELECT ID, MainTop, MainLeft, MainHeight, MainWidth, Seconds, "
                                    "LastCategory IS NULL FROM Settings");
    QCOMPARE(settings, (QList<QVariantList>{{1, 100, 100, 600, 915, 60, 1}}));
    QCOMPARE(peek.rows("SELECT ID, Name FROM Category"), (QList<QVariantList>{{1, "Trading Reminders"}}));
    const auto nags = peek.rows("SELECT ID, Reminder, OnOff, Interval, CategoryID, TheOrder FROM Nag ORDER BY ID");
    QCOMPARE(nags, (QList<QVariantList>{
                       {1, "In a trending market, trade in the direction of the primary trend.", "on", 0, 1, 1},
                       {2, "Plan your trade. Trade your plan.", "on", 0, 1, 2},
                       {3, "Never short a dull market.", "on", 0, 1, 3},
                   }));
}

void TestStore::createdSettingsTableHasColumnsInOrder() {
    TestFolder folder;
    folder.createDatabase();
    Peek peek(folder.dbFile());
    const auto columns = peek.rows("SELECT name, lower(type), pk FROM pragma_table_info('Settings') ORDER BY cid");
    QCOMPARE(columns, (QList<QVariantList>{{"ID", "integer", 1},
                                           {"MainTop", "integer", 0},
                                           {"MainLeft", "integer", 0},
                                           {"MainHeight", "integer", 0},
                                           {"MainWidth", "integer", 0},
                                           {"Seconds", "integer", 0},
                                           {"LastCategory", "integer", 0}}));
}

void TestStore::failedCreationLeavesNoFile() {
    TestFolder folder;
    // SQLite cannot make its rollback journal where a folder of that name stands, so the first write of the
    // creation fails after the file itself was made.
    QVERIFY(QDir(folder.path()).mkdir(QString::fromLatin1(store::kDatabaseFileName) + "-journal"));
    QString error;
    QVERIFY(!store::createDatabase(folder.dbFile(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(folder.dbFile()));
}

void TestStore::readableDatabase_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("readable");
    QTest::newRow("intact") << "none" << true;
    QTest::newRow("zero length") << "empty" << false;
    QTest::newRow("foreign bytes") << "garbage" << false;
    QTest::newRow("truncated") << "truncated" << false;
    QTest::newRow("header only") << "header" << false;
}

void TestStore::readableDatabase() {
    QFETCH(QString, damage);
    QFETCH(bool, readable);
    TestFolder folder;
    folder.createDatabase();
    {
        // Enough rows that the file spans several pages.
        Peek peek(folder.dbFile());
        QVERIFY(peek.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                          "INSERT INTO Nag (Reminder, OnOff, CategoryID) SELECT 'Reminder ' || i, 'on', 1 FROM n"));
    }
    const QByteArray intact = readFile(folder.dbFile());
    QVERIFY(intact.size() > 8192);
    if (damage == "empty")
        writeAll(folder.dbFile(), {});
    else if (damage == "garbage")
        writeAll(folder.dbFile(), QByteArray(4096, 'x'));
    else if (damage == "truncated")
        writeAll(folder.dbFile(), intact.left(intact.size() / 2));
    else if (damage == "header")
        writeAll(folder.dbFile(), intact.left(100));
    const QByteArray before = readFile(folder.dbFile());

    QCOMPARE(store::isReadableDatabase(folder.dbFile()), readable);
    QCOMPARE(readFile(folder.dbFile()), before);
}

void TestStore::openingNeverCreatesAMissingFile() {
    TestFolder folder;
    Connection connection(folder.dbFile());
    QVERIFY(!connection.isOpen());
    QVERIFY(!QFile::exists(folder.dbFile()));
}

void TestStore::connectionsWaitForALock() {
    TestFolder folder;
    folder.createDatabase();
    Connection connection(folder.dbFile());
    QVERIFY(connection.isOpen());
    QSqlQuery timeout(connection.db());
    QVERIFY(timeout.exec("PRAGMA busy_timeout"));
    QVERIFY(timeout.next());
    QVERIFY(timeout.value(0).toInt() >= 1000);
}

KESTRELVANE_TEST_MAIN(TestStore)
#include "tst_store.moc"
