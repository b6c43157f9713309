// The start sequence: first and later starts, and every way the database file can fail to be usable.
#include "app/App.h"
#include "app/StartUp.h"
#include "main_window/Main.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "store/code.h"
#include "store/DatabaseFile.h"
#include "support/StartedProgram.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <unistd.h>

using testsupport::categoryNames;
using testsupport::Peek;
using testsupport::readFile;
using testsupport::StartedProgram;
using testsupport::startProgram;
using testsupport::TestFolder;

namespace {
// Start failures tested here show this text, then one space, then the specific reason, as built in
// unusableFileIsLeftAsItWas and linkAtTheDatabasesPlace.
const QString kCantOpen = QStringLiteral("Can't open database file.");
// In nowhereToMakeTheFile this text is followed by a space and the system's error, so only its
// start is compared there.
const QString kCantCreate = QStringLiteral(
    "Can't create database file. Make sure you have the program installed in a folder where files can be created.");

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies rows that the slot of
// the same name reads with QFETCH, and init and cleanup wrap every row.
class TestApp : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartCreatesTheFileAndShowsTheWindow_data();
    void firstStartCreatesTheFileAndShowsTheWindow();
    void secondStartOnlyOpens();
    void unusableFileIsLeftAsItWas_data();
    void unusableFileIsLeftAsItWas();
    void folderWhereNoFileCanBeMade_data();
    void folderWhereNoFileCanBeMade();
    void nowhereToMakeTheFile_data();
    void nowhereToMakeTheFile();
    void unreachableFolder();
    void linkAtTheDatabasesPlace_data();
    void linkAtTheDatabasesPlace();
};

// Called before each test function and each data row, so every row starts from the state
// resetSeams sets, including the messages that MessageBox::shown later reports.
void TestApp::init() {
    testsupport::resetSeams();
}

// Called after each row: closes what the row started, then resets the program folder that several
// tests point at /proc or at a made folder, so the next row does not inherit it.
void TestApp::cleanup() {
    testsupport::closeAll();
    ProgramFolder::set(QString());
}

void TestApp::firstStartCreatesTheFileAndShowsTheWindow_data() {
    // When true, an empty file already stands at the database's place before the start.
    QTest::addColumn<bool>("zeroBytes");
    QTest::newRow("no file") << false;
    // What a first start killed before SQLite wrote anything leaves: it holds nothing, so it counts as no file.
    QTest::newRow("zero-byte file") << true;
}

void TestApp::firstStartCreatesTheFileAndShowsTheWindow() {
    QFETCH(bool, zeroBytes);
    TestFolder folder;
    // Opening with WriteOnly creates the file with zero bytes; the QFile closes it when the block
    // ends, before the start.
    if (zeroBytes) {
        QFile empty(folder.dbFile());
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }

    const StartedProgram run = startProgram();

    QCOMPARE(run.outcome, StartUp::Outcome::Run);
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(run.context.fGlobalDB, folder.dbFile());
    // FirstRun is set in both rows: the empty file is treated like a missing one.
    QVERIFY(run.context.FirstRun);
    QVERIFY(QFile::exists(folder.dbFile()));
    Main* main = run.main();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    // The new database holds exactly one category, and the window selects it.
    QCOMPARE(categoryNames(main), QStringList{"Trading Reminders"});
    QCOMPARE(main->findChild<QComboBox*>("pmCategory")->currentText(), "Trading Reminders");
}

void TestApp::secondStartOnlyOpens() {
    TestFolder folder;
    {
        // The first start creates and seeds the database; FirstRun confirms it.
        const StartedProgram first = startProgram();
        QVERIFY(first.context.FirstRun);
        // The program is closed before Peek opens the file, so the update is made on a file the
        // program does not hold.
        testsupport::closeAll();
        Peek peek(folder.dbFile());
        // Renaming the seeded category marks the file: if the second start seeded it again, a
        // second row or the old name would show up below.
        QVERIFY(peek.exec("UPDATE Category SET Name = 'Mine'"));
    }

    const StartedProgram second = startProgram();

    QCOMPARE(second.outcome, StartUp::Outcome::Run);
    QVERIFY(!second.context.FirstRun);
    Peek peek(folder.dbFile());
    // The second start keeps the first start's rows as they are: 3 Nag rows, 1 Settings row and
    // only the renamed category.
    QCOMPARE(peek.value("SELECT count(*) FROM Nag").toInt(), 3);
    QCOMPARE(peek.value("SELECT count(*) FROM Settings").toInt(), 1);
    QCOMPARE(peek.rows("SELECT Name FROM Category"), (QList<QVariantList>{{"Mine"}}));
}

void TestApp::unusableFileIsLeftAsItWas_data() {
    QTest::addColumn<QByteArray>("content");
    // When schema is empty, content is written as raw bytes; otherwise content is ignored and
    // SQLite builds the file from the statements.
    QTest::addColumn<QString>("schema"); // statements that make an SQLite file of it instead
    QTest::addColumn<QString>("reason");
    const QString notSQLite = QStringLiteral("The file is not an SQLite database, or it is damaged.");
    QTest::newRow("foreign bytes") << QByteArray("Plan your trade. Trade your plan.\n").repeated(200) << QString()
                                   << notSQLite;
    // 16 header bytes plus 84 zero bytes make 100 bytes, the size of an SQLite file header, with
    // no pages after it.
    QTest::newRow("SQLite header only") << QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\0') << QString()
                                        << notSQLite;
    QTest::newRow("another program's database")
        << QByteArray() << "CREATE TABLE Trades (ID integer PRIMARY KEY, Symbol varchar)"
        << "It is not a Kestrelvane database: it has no table Settings.";
    // All three tables are present, but Nag lacks the TheOrder column, so the check must go down
    // to columns and not stop at table names.
    QTest::newRow("a table without a column")
        << QByteArray()
        << "CREATE TABLE Settings (ID integer PRIMARY KEY,MainTop integer,MainLeft integer,MainHeight integer,"
           "MainWidth integer,Seconds integer,LastCategory integer);"
           "CREATE TABLE Category (ID integer PRIMARY KEY,Name varchar);"
           "CREATE TABLE Nag (ID integer PRIMARY KEY,Reminder varchar, OnOff varchar, Interval integer, "
           "CategoryID integer)"
        << "It is not a Kestrelvane database: its table Nag has no column TheOrder.";
}

void TestApp::unusableFileIsLeftAsItWas() {
    QFETCH(QByteArray, content);
    QFETCH(QString, schema);
    QFETCH(QString, reason);
    TestFolder folder;
    if (schema.isEmpty()) {
        QFile f(folder.dbFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    } else {
        // Made by another program: SQLite creates the file.
        {
            QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another"));
            made.setDatabaseName(folder.dbFile());
            QVERIFY(made.open());
            // The SQLite driver runs one statement per exec, so the schema is split at each ';'
            // and every part is run by itself.
            for (const QString& statement : schema.split(';'))
                QVERIFY(QSqlQuery(made).exec(statement));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("another"));
    }
    // Reading the file back gives one byte-for-byte baseline for both branches, including files
    // that SQLite wrote.
    content = readFile(folder.dbFile());

    const StartedProgram run = startProgram();

    QCOMPARE(MessageBox::shown(), QStringList{kCantOpen + ' ' + reason});
    QCOMPARE(run.outcome, StartUp::Outcome::Failed);
    QVERIFY(!run.app);
    // A refused file must be left exactly as it was: no repair, no schema added, no truncation.
    QCOMPARE(readFile(folder.dbFile()), content);
}

void TestApp::folderWhereNoFileCanBeMade_data() {
    QTest::addColumn<QString>("kind");
    // /proc takes no new files even from root, as CI runs; a read-only folder shows it for other users.
    QTest::newRow("/proc") << "proc";
    QTest::newRow("read-only folder") << "readonly";
}

void TestApp::folderWhereNoFileCanBeMade() {
    QFETCH(QString, kind);
    TestFolder folder;
    // /proc is the default; the readonly row replaces it with a made folder.
    QString programFolder = QStringLiteral("/proc");
    if (kind == "readonly") {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the /proc row covers this case");
        programFolder = QDir(folder.path()).filePath("program");
        QVERIFY(QDir().mkpath(programFolder));
        // Owner read and execute only: the folder can be listed but takes no new file.
        QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));
    }
    ProgramFolder::set(programFolder);

    // An installed program: the database is made in the user's data folder, as beside a program.
    {
        const StartedProgram run = startProgram();

        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(run.outcome, StartUp::Outcome::Run);
        // When the program folder takes no file, the database goes into the user's data folder.
        QCOMPARE(run.context.fGlobalDB, QDir(folder.userDataPath()).filePath("Kestrelvane.sqlite"));
        QVERIFY(run.context.FirstRun);
        QVERIFY(run.main());
        // No database was left in the program folder.
        QVERIFY(!QFile::exists(QDir(programFolder).filePath("Kestrelvane.sqlite")));
        testsupport::closeAll();
    }

    // The next start finds it there.
    const StartedProgram next = startProgram();
    QVERIFY(!next.context.FirstRun);
    QCOMPARE(next.context.fGlobalDB, QDir(folder.userDataPath()).filePath("Kestrelvane.sqlite"));
    // Gives the owner write permission back on the folder that was made read-only.
    QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestApp::nowhereToMakeTheFile_data() {
    QTest::addColumn<QString>("userData");
    QTest::addColumn<QString>("message");
    // Why it could not be made reaches the user too.
    QTest::newRow("the user's folder takes no file")
        << "/proc" << kCantCreate + " Error: cannot make a file in the folder: No such file or directory";
    // When even the user's data folder cannot be made, the start shows the access message and not
    // the create message.
    QTest::newRow("the user's folder cannot be made") << "/proc/no/such/folder"
                                                      << "Can't access Kestrelvane.sqlite database file.";
}

void TestApp::nowhereToMakeTheFile() {
    QFETCH(QString, userData);
    QFETCH(QString, message);
    TestFolder folder;
    // /proc as program folder makes the start fall back to the user's data folder, which this test
    // also makes unusable.
    ProgramFolder::set(QStringLiteral("/proc"));
    ProgramFolder::setUserData(userData);

    const StartedProgram run = startProgram();

    // The reason the system gave follows the message.
    QCOMPARE(MessageBox::shown().size(), 1);
    // On failure, QVERIFY2 prints the message actually shown.
    QVERIFY2(MessageBox::shown().first().startsWith(message), qPrintable(MessageBox::shown().first()));
    QCOMPARE(run.outcome, StartUp::Outcome::Failed);
    QVERIFY(!run.app);
}

void TestApp::unreachableFolder() {
    TestFolder folder;
    // The program folder does not exist, so there is no folder to open or create the database in.
    ProgramFolder::set(QDir(folder.path()).filePath("no/such/folder"));

    const StartedProgram run = startProgram();

    QCOMPARE(MessageBox::shown(), QStringList{"Can't access Kestrelvane.sqlite database file."});
    QCOMPARE(run.outcome, StartUp::Outcome::Failed);
}

void TestApp::linkAtTheDatabasesPlace_data() {
    QTest::addColumn<bool>("targetExists");
    // Planted in a shared program folder, it would have the first start make the database where it points.
    QTest::newRow("link to a missing file") << false;
    // The user keeps the database elsewhere and links to it: still used.
    QTest::newRow("link to the user's database") << true;
}

void TestApp::linkAtTheDatabasesPlace() {
    QFETCH(bool, targetExists);
    TestFolder folder;
    // The target lies outside the program folder, so the link leads to a different place.
    const QString target = QDir(folder.path()).filePath("elsewhere.sqlite");
    if (targetExists)
        VERIFY_OK(store::createDatabase(target));
    // On this platform QFile::link makes a symbolic link at the database's place that points to
    // target.
    QVERIFY(QFile::link(target, folder.dbFile()));

    const StartedProgram run = startProgram();

    if (targetExists) {
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(!run.context.FirstRun);
        QVERIFY(run.main());
    } else {
        // A dangling link is refused instead of being followed, so nothing is created at the place
        // it points to, as the next check confirms.
        QCOMPARE(MessageBox::shown(), QStringList{kCantOpen + " It is a symbolic link to a file that does not exist."});
        QCOMPARE(run.outcome, StartUp::Outcome::Failed);
        QVERIFY(!QFile::exists(target));
    }
    // In both rows the link itself stays in place; the start neither replaces nor removes it.
    QVERIFY(QFileInfo(folder.dbFile()).isSymLink());
}

KESTRELVANE_TEST_MAIN(TestApp)
#include "tst_app.moc"
