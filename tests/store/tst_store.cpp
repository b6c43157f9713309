// The database file: schema and seed rows, creation that leaves nothing half made and never writes through a
// link, recognising a file that is not a usable database, and telling whether changes can be stored.
#include "store/Connection.h"
#include "store/DatabaseFile.h"
#include "store/ReminderStore.h"
#include "support/ScratchMount.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"

#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::categoryNames;
using testsupport::Peek;
using testsupport::readFile;
using testsupport::ScratchMount;
using testsupport::TestFolder;

namespace {
// Replaces whatever file is at `file` with exactly `bytes`. Truncate matters when the file already
// exists, so an empty array leaves a zero-byte file. A failed QVERIFY here returns only from this
// helper, and the failure is recorded against the running test.
void writeAll(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The temporary files of creations in the folder.
QStringList temporaryFiles(const QString& folder) {
    // The pattern matches the temporary ending anywhere in a name, so suffixes after it such as
    // "dead01" are found. System and Hidden make special files, dangling links and dot-files show
    // up too.
    return QDir(folder).entryList({QStringLiteral("*") + store::kTemporaryFileEnding + QStringLiteral("*")},
                                  QDir::AllEntries | QDir::System | QDir::Hidden);
}

// Puts at `file` what a row of a table names: nothing, an empty or a written file, a folder, a FIFO, a link to
// a missing file, to an empty file or to a database (made beside it as "target.sqlite").
void plant(const QString& kind, const QString& file) {
    // The link target always sits beside `file` under this fixed name, so tests can find it again.
    // A kind this function does not handle, such as "nothing", plants nothing at all.
    const QString target = QFileInfo(file).dir().filePath("target.sqlite");
    if (kind == "empty file" || kind == "written file") {
        writeAll(file, kind == "empty file" ? QByteArray() : QByteArray("my own notes\n"));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == "FIFO") {
        // 0600 lets only the owner read or write the FIFO.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind.startsWith("link")) {
        // "link to a missing file" makes no target, so the planted link dangles.
        if (kind == "link to an empty file")
            writeAll(target, {});
        if (kind == "link to a database")
            VERIFY_OK(store::createDatabase(target));
        // QFile::link makes `file` a symbolic link that points at `target`.
        QVERIFY(QFile::link(target, file));
    }
}
} // namespace

// Each slot with a matching _data slot runs once per row added there, and QFETCH picks that row's
// columns by name. Q_OBJECT in a .cpp file is why the moc output is included at the end.
class TestStore : public QObject {
    Q_OBJECT

private slots:
    void createdFileHasSchemaAndSeedRows();
    void createdSettingsTableHasColumnsInOrder();
    void creationNeverReplacesNorFollows_data();
    void creationNeverReplacesNorFollows();
    void zeroByteFileIsMadeWhole();
    void leftoversOfADeadCreationGo();
    void needsCreating_data();
    void needsCreating();
    void unusableFiles_data();
    void unusableFiles();
    void writableAsTheDatabaseAllows_data();
    void writableAsTheDatabaseAllows();
    void readableDatabase_data();
    void readableDatabase();
    void openingNeverCreatesAMissingFile();
    void connectionsWaitForALock();
};

void TestStore::createdFileHasSchemaAndSeedRows() {
    TestFolder folder;
    QVERIFY(folder.createDatabase());
    Peek peek(folder.dbFile());

    // Ordering by name gives a fixed order, so comparing the whole list also proves that no extra
    // table or index exists.
    const auto objects = peek.rows("SELECT type, name FROM sqlite_master ORDER BY name");
    QCOMPARE(objects, (QList<QVariantList>{
                          {"table", "Category"}, {"table", "Nag"}, {"index", "NagCategoryID"}, {"table", "Settings"}}));
    // The stored CREATE text keeps the exact spacing and case it was run with, so any change to
    // the schema's wording fails here.
    QCOMPARE(peek.value("SELECT sql FROM sqlite_master WHERE name='Category'").toString(),
             "CREATE TABLE Category (ID integer PRIMARY KEY,Name varchar)");
    QCOMPARE(peek.value("SELECT sql FROM sqlite_master WHERE name='Nag'").toString(),
             "CREATE TABLE Nag (ID integer PRIMARY KEY,Reminder varchar, OnOff varchar, Interval integer, "
             "CategoryID integer, TheOrder integer)");
    QCOMPARE(peek.value("SELECT sql FROM sqlite_master WHERE name='NagCategoryID'").toString(),
             "CREATE INDEX NagCategoryID ON Nag(CategoryID)");

    // `LastCategory IS NULL` turns the expected NULL into 1, which compares as a plain integer.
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
    QVERIFY(folder.createDatabase());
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

void TestStore::creationNeverReplacesNorFollows_data() {
    QTest::addColumn<QString>("there");
    // A link planted where the database belongs must not make the program write where the link points.
    QTest::newRow("link to a missing file") << "link to a missing file";
    QTest::newRow("link to an empty file") << "link to an empty file";
    // Another copy of the program, or the user, put a file there after the start looked.
    QTest::newRow("a written file") << "written file";
}

// The planted entry already exists when creation runs. Creation must fail and leave the entry, any
// link target and the folder as they were.
void TestStore::creationNeverReplacesNorFollows() {
    QFETCH(QString, there);
    TestFolder folder;
    plant(there, folder.dbFile());
    const QString target = QDir(folder.path()).filePath("target.sqlite");
    const QByteArray before = readFile(folder.dbFile());
    const bool targetExisted = QFile::exists(target);

    // Result converts to false on failure, and error() then carries the kind and the reason.
    const Result<void> created = store::createDatabase(folder.dbFile());
    QVERIFY(!created);

    QCOMPARE(created.error().kind, Error::Kind::File);
    QCOMPARE(created.error().reason, "another file of that name was made meanwhile");
    // A planted link must still be a link and not replaced by a regular file; for the written-file
    // row this expects false.
    QCOMPARE(QFileInfo(folder.dbFile()).isSymLink(), there.startsWith("link"));
    QCOMPARE(readFile(folder.dbFile()), before);
    // For the missing-file link the target must still be absent, showing creation wrote nothing
    // through the link.
    QCOMPARE(QFile::exists(target), targetExisted);
    QCOMPARE(temporaryFiles(folder.path()), QStringList());
}

void TestStore::zeroByteFileIsMadeWhole() {
    TestFolder folder;
    writeAll(folder.dbFile(), {});
    // A zero-byte file counts as needing creation. Creation then fills it, where a written file
    // makes it refuse.
    QVERIFY(store::needsCreating(folder.dbFile()));
    VERIFY_OK(store::createDatabase(folder.dbFile()));
    VERIFY_OK(store::checkUsable(folder.dbFile()));
    QCOMPARE(Peek(folder.dbFile()).value("SELECT count(*) FROM Nag").toInt(), 3);
    QCOMPARE(temporaryFiles(folder.path()), QStringList());
    // Made with the permissions SQLite gives a file it makes itself, not the private ones of a temporary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat made {};
    QCOMPARE(::stat(QFile::encodeName(folder.dbFile()).constData(), &made), 0);
    // With a umask of 022, 0644 & ~022 gives 0644; with 077 the file must come out as 0600.
    QCOMPARE(made.st_mode & 0777, 0644 & ~mask);
}

void TestStore::leftoversOfADeadCreationGo() {
    TestFolder folder;
    // Both names are the database name, the temporary ending and a suffix, so creation sees them
    // as leftovers of its own kind.
    const QString dead = folder.dbFile() + store::kTemporaryFileEnding + "dead01";
    const QString underWay = folder.dbFile() + store::kTemporaryFileEnding + "busy01";
    writeAll(dead, QByteArray("SQLite format 3\0", 16));
    writeAll(underWay, {});
    // Another copy's creation holds its file locked until it is renamed.
    const int lock = ::open(QFile::encodeName(underWay).constData(), O_RDONLY);
    QVERIFY(lock >= 0);
    QCOMPARE(::flock(lock, LOCK_EX), 0);

    // Creation runs while the lock is held, so it must remove only the unlocked leftover. Closing
    // the descriptor releases the lock afterwards.
    VERIFY_OK(store::createDatabase(folder.dbFile()));
    ::close(lock);

    QVERIFY(!QFile::exists(dead));
    QVERIFY(QFile::exists(underWay));
    QCOMPARE(Peek(folder.dbFile()).value("SELECT count(*) FROM Nag").toInt(), 3);
}

void TestStore::needsCreating_data() {
    QTest::addColumn<QString>("there");
    QTest::addColumn<bool>("needed");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("zero-byte file") << "empty file" << true;
    QTest::newRow("file with content") << "written file" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("link to a missing file") << "link to a missing file" << false;
    QTest::newRow("link to an empty file") << "link to an empty file" << false;
}

void TestStore::needsCreating() {
    QFETCH(QString, there);
    QFETCH(bool, needed);
    TestFolder folder;
    plant(there, folder.dbFile());
    // Only an empty spot or a zero-byte file needs creating. A link counts as something even when
    // its target is missing or empty, and a folder or a written file is left alone.
    QCOMPARE(store::needsCreating(folder.dbFile()), needed);
}

void TestStore::unusableFiles_data() {
    QTest::addColumn<QString>("there");
    QTest::addColumn<QString>("reason");
    // An empty expected reason is what failureReason must give for a link to the user's own
    // database.
    QTest::newRow("link to a database of the user's") << "link to a database"
                                                      << "";
    QTest::newRow("link to a missing file") << "link to a missing file"
                                            << "It is a symbolic link to a file that does not exist.";
    QTest::newRow("link to another user's database") << "link to another user's database"
                                                     << "It is a symbolic link to a file that belongs to another user.";
    // Opening a FIFO to read it would wait for a writer.
    QTest::newRow("FIFO") << "FIFO"
                          << "It is not a regular file.";
    QTest::newRow("folder") << "folder"
                            << "It is not a regular file.";
}

void TestStore::unusableFiles() {
    QFETCH(QString, there);
    QFETCH(QString, reason);
    TestFolder folder;
    // This row plants the same database link as the first row, then gives the target to another
    // owner. Changing owner needs root, so other users skip the row.
    const bool otherUser = there == "link to another user's database";
    if (otherUser && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    plant(otherUser ? QStringLiteral("link to a database") : there, folder.dbFile());
    if (otherUser)
        QCOMPARE(::chown(QFile::encodeName(QDir(folder.path()).filePath("target.sqlite")).constData(), 65534, 65534),
                 0);
    QCOMPARE(testsupport::failureReason(store::checkUsable(folder.dbFile())), reason);
}

void TestStore::writableAsTheDatabaseAllows_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("writable");
    QTest::newRow("ordinary file") << "ordinary" << true;
    // Root writes into it all the same; other users cannot.
    QTest::newRow("file without write permission") << "no permission" << (::geteuid() == 0);
    QTest::newRow("read-only filesystem") << "read-only filesystem" << false;
    // The folder takes no new file, but the -wal and -shm files are there: changes are stored.
    QTest::newRow("WAL mode, read-only folder") << "WAL" << true;
    // The folder takes no rollback journal: nothing can be stored, though the file itself could be written.
    QTest::newRow("rollback journal, read-only folder") << "rollback" << false;
}

void TestStore::writableAsTheDatabaseAllows() {
    QFETCH(QString, kind);
    QFETCH(bool, writable);
    TestFolder folder;
    QVERIFY(folder.createDatabase());
    QString file = folder.dbFile();
    ScratchMount writableMount;
    ScratchMount readOnlyMount;
    // Declared after the mounts, it is destroyed before them, so the WAL connection closes before
    // the mounts go away.
    std::unique_ptr<Peek> walKeeper;
    if (kind == "no permission") {
        // Read bits for owner, group and others, and no write bit at all.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (kind != "ordinary") {
        if (!readOnlyMount.isMounted())
            QSKIP(qPrintable(readOnlyMount.why()));
        // At first only the database file is listed. The WAL row adds the -wal and -shm names so
        // that all three are bound into the read-only folder.
        QStringList names{store::kDatabaseFileName};
        if (kind == "read-only filesystem") {
            QVERIFY(QFile::copy(file, readOnlyMount.filePath(names.first())));
        } else {
            // The database stays on a writable filesystem and is shown in the read-only folder by bind mounts.
            const QString source = writableMount.filePath(names.first());
            QVERIFY(QFile::copy(file, source));
            if (kind == "WAL") {
                // An open connection keeps the -wal and -shm files, as another copy of the program would.
                walKeeper = std::make_unique<Peek>(source);
                QCOMPARE(walKeeper->value("PRAGMA journal_mode = WAL").toString(), "wal");
                QVERIFY(walKeeper->exec("UPDATE Settings SET Seconds = 61"));
                names << names.first() + "-wal" << names.first() + "-shm";
            }
            for (const QString& name : names)
                QVERIFY(readOnlyMount.bindFile(writableMount.filePath(name), name));
        }
        // Read-only is set last, after every copy and bind, since none of them could be done after
        // it.
        QVERIFY(readOnlyMount.setReadOnly(true));
        file = readOnlyMount.filePath(names.first());
    }

    // The prediction from isWritable must match what a real change does just below.
    QCOMPARE(store::isWritable(file), writable);
    // What a change really does.
    ReminderStore store(file);
    // setInterval's Result converts to true only when the change was stored.
    QCOMPARE(bool(store.setInterval(42)), writable);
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
    QVERIFY(folder.createDatabase());
    {
        // Enough rows that the file spans several pages.
        Peek peek(folder.dbFile());
        // The recursive CTE counts from 1 to 2000 and inserts one Nag row per number, all in
        // category 1.
        QVERIFY(peek.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                          "INSERT INTO Nag (Reminder, OnOff, CategoryID) SELECT 'Reminder ' || i, 'on', 1 FROM n"));
    }
    const QByteArray intact = readFile(folder.dbFile());
    // 8192 bytes is two pages at SQLite's default size of 4096, so the halved copy still holds a
    // whole first page.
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
    // Checking must not change the file in any row, damaged or intact: the bytes afterwards must
    // equal those before.
    QCOMPARE(readFile(folder.dbFile()), before);
}

void TestStore::openingNeverCreatesAMissingFile() {
    TestFolder folder;
    // Nothing exists at this path, so Connection must fail to open rather than create the file.
    Connection connection(folder.dbFile());
    QVERIFY(!connection.isOpen());
    QVERIFY(!QFile::exists(folder.dbFile()));
}

void TestStore::connectionsWaitForALock() {
    TestFolder folder;
    QVERIFY(folder.createDatabase());
    Connection connection(folder.dbFile());
    QVERIFY(connection.isOpen());
    QSqlQuery timeout(connection.db());
    QVERIFY(timeout.exec("PRAGMA busy_timeout"));
    QVERIFY(timeout.next());
    QVERIFY(timeout.value(0).toInt() >= 1000);
}

KESTRELVANE_TEST_MAIN(TestStore)
#include "tst_store.moc"
