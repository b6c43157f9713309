// The store: what each call reads and writes, and that a refused call stores nothing and says why.
#include "store/DatabaseFile.h"
#include "store/OneLine.h"
#include "store/ReminderStore.h"
#include "support/ScratchMount.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"

#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <unistd.h>

using testsupport::Peek;
using testsupport::readFile;
using testsupport::ScratchMount;
using testsupport::TestFolder;

namespace {

// Category 1 "Trading Reminders" holds 11 "a", 12 "b" (off), 13 "c" in that order; category 2 "Alpha" holds
// 21 "z".
void storeFixture(const QString& file) {
    Peek peek(file);
    QVERIFY(peek.exec("DELETE FROM Nag"));
    QVERIFY(peek.exec("INSERT INTO Category (ID, Name) VALUES (2, 'Alpha')"));
    QVERIFY(peek.exec("INSERT INTO Nag (ID, Reminder, OnOff, Interval, CategoryID, TheOrder) VALUES "
                      "(11, 'a', 'on', 0, 1, 0), (12, 'b', 'off', 0, 1, 1), (13, 'c', 'on', 0, 1, 2), "
                      "(21, 'z', 'on', 0, 2, 0)"));
}

using Write = std::function<Result<void>(ReminderStore&)>;

// A write that returns the new row's ID, as a Write: it must be stored under `wanted`.
Result<void> storedAs(const Result<qint64>& id, qint64 wanted) {
    if (!id)
        return id.error();
    if (*id != wanted)
        return Error{Error::Kind::Refused, QStringLiteral("stored as %1, not %2").arg(*id).arg(wanted)};
    return {};
}

// Each writing call of the store with the rows it leaves, as "query => rows" checked through another
// connection.
struct WriteCase {
    Write write;
    QString query;
    QStringList rows;
};

QMap<QString, WriteCase> writeCases() {
    const QString nag = QStringLiteral(
        "SELECT ID, Reminder, OnOff, Interval, CategoryID, TheOrder FROM Nag ORDER BY CategoryID, TheOrder, ID");
    return {
        {"switch off",
         {[](ReminderStore& s) { return s.setOn(11, false); },
          nag,
          {"11|a|off|0|1|0", "12|b|off|0|1|1", "13|c|on|0|1|2", "21|z|on|0|2|0"}}},
        {"switch on",
         {[](ReminderStore& s) { return s.setOn(12, true); },
          nag,
          {"11|a|on|0|1|0", "12|b|on|0|1|1", "13|c|on|0|1|2", "21|z|on|0|2|0"}}},
        {"text",
         {[](ReminderStore& s) { return s.setText(12, "It's \"b\"; DROP TABLE Nag; --"); },
          nag,
          {"11|a|on|0|1|0", "12|It's \"b\"; DROP TABLE Nag; --|off|0|1|1", "13|c|on|0|1|2", "21|z|on|0|2|0"}}},
        {"order",
         {[](ReminderStore& s) {
              return s.saveOrder(1, {13, 11, 12});
          },
          nag,
          {"13|c|on|0|1|0", "11|a|on|0|1|1", "12|b|off|0|1|2", "21|z|on|0|2|0"}}},
        {"add",
         {[](ReminderStore& s) {
              return storedAs(s.addReminder(1, "new", {11, 12, 13}), 22);
          },
          nag,
          {"11|a|on|0|1|0", "12|b|off|0|1|1", "13|c|on|0|1|2", "22|new|on|60|1|3", "21|z|on|0|2|0"}}},
        {"import",
         {[](ReminderStore& s) {
              return s.importReminders(1, {"x", "y"}, {11, 12, 13});
          },
          nag,
          {"11|a|on|0|1|0", "12|b|off|0|1|1", "13|c|on|0|1|2", "22|x|on|60|1|3", "23|y|on|60|1|4", "21|z|on|0|2|0"}}},
        {"delete",
         {[](ReminderStore& s) {
              return s.deleteReminder(1, 12, {11, 13});
          },
          nag,
          {"11|a|on|0|1|0", "13|c|on|0|1|1", "21|z|on|0|2|0"}}},
        {"interval", {[](ReminderStore& s) { return s.setInterval(120); }, "SELECT Seconds FROM Settings", {"120"}}},
        {"closing state",
         {[](ReminderStore& s) {
              return s.storeClosingState(2, StoredGeometry{10, 20, 500, 950});
          },
          "SELECT MainTop, MainLeft, MainHeight, MainWidth, LastCategory FROM Settings",
          {"10|20|500|950|2"}}},
        {"closing state without category or geometry",
         {[](ReminderStore& s) { return s.storeClosingState(std::nullopt, std::nullopt); },
          "SELECT MainTop, MainLeft, MainHeight, MainWidth, LastCategory IS NULL FROM Settings",
          {"100|100|600|915|1"}}},
        {"add category",
         {[](ReminderStore& s) { return storedAs(s.addCategory("Bob's"), 3); },
          "SELECT ID, Name FROM Category ORDER BY ID",
          {"1|Trading Reminders", "2|Alpha", "3|Bob's"}}},
        {"rename category",
         {[](ReminderStore& s) { return s.renameCategory(2, "O'Neil"); },
          "SELECT ID, Name FROM Category ORDER BY ID",
          {"1|Trading Reminders", "2|O'Neil"}}},
        {"delete category",
         {[](ReminderStore& s) { return s.deleteCategory(1); },
          "SELECT (SELECT group_concat(ID) FROM Category), (SELECT group_concat(ID) FROM Nag)",
          {"2|21"}}},
    };
}

QStringList asText(const QList<QVariantList>& rows) {
    QStringList lines;
    for (const QVariantList& row : rows) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << v.toString();
        lines << cells.join('|');
    }
    return lines;
}

} // namespace

class TestReminderStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reads();
    void readsOfNulls();
    void readsInTheStoredOrder_data();
    void readsInTheStoredOrder();
    void rowsKeepEveryText();
    void firstRowsSayWhetherMoreFollow_data();
    void firstRowsSayWhetherMoreFollow();
    void writes_data();
    void writes();
    void refusedWritesStoreNothing_data();
    void refusedWritesStoreNothing();
    void readOnlyFile_data();
    void readOnlyFile();
    void orderWritesOnlyWhatChanged();
    void oneLine_data();
    void oneLine();
    void lostSettingsRowComesBack_data();
    void lostSettingsRowComesBack();
    void lockHeldByAnotherProgram();
    void retriedReadDoesNotWait();
    void vanishedTargetsStoreNothing_data();
    void vanishedTargetsStoreNothing();
    void refusedStatementsSayWhy_data();
    void refusedStatementsSayWhy();
    void detachedFileTakesNoWrite_data();
    void detachedFileTakesNoWrite();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestReminderStore::init() {
    testsupport::resetSeams();
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->createDatabase());
    storeFixture(m_folder->dbFile());
}

void TestReminderStore::cleanup() {
    m_folder.reset();
}

void TestReminderStore::reads() {
    ReminderStore store(m_folder->dbFile());
    QVERIFY(store.isOpen());

    const auto categories = store.categories();
    QVERIFY(categories);
    QCOMPARE(categories->size(), 2u);
    QCOMPARE(categories->at(0).name, "Alpha"); // by name
    QCOMPARE(categories->at(0).id, 2);
    QCOMPARE(categories->at(1).name, "Trading Reminders");

    const auto reminders = store.reminders(1);
    QVERIFY(reminders);
    QStringList shown;
    for (const Reminder& r : *reminders)
        shown << QStringLiteral("%1|%2|%3|%4").arg(r.id).arg(r.text).arg(r.on).arg(r.order);
    QCOMPARE(shown, (QStringList{"11|a|1|0", "12|b|0|1", "13|c|1|2"}));
    QVERIFY(store.reminders(42)->empty());

    QCOMPARE(store.categoryName(2).valueOr({}), "Alpha");
    const Result<QString> noName = store.categoryName(42);
    QVERIFY(!noName);
    QCOMPARE(int(noName.error().kind), int(Error::Kind::CategoryGone));
    QCOMPARE(store.allReminderTexts().valueOr({}), (QStringList{"a", "b", "c", "z"}));

    const auto settings = store.settings();
    QVERIFY(settings);
    QCOMPARE(settings->geometry.top, 100);
    QCOMPARE(settings->geometry.width, 915);
    QCOMPARE(settings->seconds, "60");
    QCOMPARE(settings->lastCategory, 0);
}

void TestReminderStore::readsOfNulls() {
    {
        Peek peek(m_folder->dbFile());
        QVERIFY(peek.exec("UPDATE Settings SET MainTop=NULL, Seconds=NULL, LastCategory=NULL"));
        QVERIFY(peek.exec("UPDATE Nag SET TheOrder=NULL, OnOff=NULL WHERE ID=13"));
    }
    ReminderStore store(m_folder->dbFile());
    const auto settings = store.settings();
    QVERIFY(settings);
    QCOMPARE(settings->geometry.top, 0);
    QCOMPARE(settings->seconds, "");
    QCOMPARE(settings->lastCategory, 0);
    const auto reminders = store.reminders(1);
    QCOMPARE(reminders->front().id, 13); // NULL sorts first
    QCOMPARE(reminders->front().order, 0);
    QVERIFY(!reminders->front().on);
}

void TestReminderStore::readsInTheStoredOrder_data() {
    QTest::addColumn<QStringList>("orders"); // TheOrder of 11, 12 and 13, as another program may have left them
    QTest::newRow("as the IDs") << QStringList{"0", "1", "2"};
    QTest::newRow("moved") << QStringList{"2", "0", "1"};
    QTest::newRow("ties") << QStringList{"1", "0", "1"};
    QTest::newRow("gaps and negatives") << QStringList{"-5", "100", "7"};
    QTest::newRow("NULL") << QStringList{"1", "NULL", "0"};
    QTest::newRow("fractions") << QStringList{"1.5", "1.25", "1"};
    QTest::newRow("texts") << QStringList{"'b'", "'a'", "3"};
}

void TestReminderStore::readsInTheStoredOrder() {
    QFETCH(QStringList, orders);
    Peek peek(m_folder->dbFile());
    for (qsizetype i = 0; i < orders.size(); ++i)
        QVERIFY(peek.exec(QStringLiteral("UPDATE Nag SET TheOrder = %1 WHERE ID = ?").arg(orders[i]), {11 + i}));
    QList<qint64> expected;
    for (const QVariantList& row : peek.rows("SELECT ID FROM Nag WHERE CategoryID = 1 ORDER BY TheOrder, ID"))
        expected << row.first().toLongLong();

    ReminderStore store(m_folder->dbFile());
    const auto reminders = store.reminders(1);
    QVERIFY(reminders);
    QList<qint64> ids;
    for (const Reminder& r : *reminders)
        ids << r.id;
    QCOMPARE(ids, expected);
}

void TestReminderStore::rowsKeepEveryText() {
    // Non-ASCII text read back as stored, and texts changed far more often than the buffer holds them.
    const QString stored = QStringLiteral("Ünïcødé 日本 \U0001F600");
    QVERIFY(Peek(m_folder->dbFile()).exec("UPDATE Nag SET Reminder = ? WHERE ID = 12", {stored}));
    ReminderStore store(m_folder->dbFile());
    Result<ReminderRows> rows = store.reminderRows(1);
    QVERIFY(rows);
    QCOMPARE(rows->text(1), stored);
    for (int round = 0; round < 2000; ++round)
        rows->setText(static_cast<size_t>(round % 3), QStringLiteral("edit %1 of row %2").arg(round).arg(round % 3));
    rows->erase(rows->begin());
    rows->append({99, QStringLiteral("added"), true, 7});
    QStringList texts;
    for (size_t row = 0; row < static_cast<size_t>(rows->size()); ++row)
        texts << rows->text(row);
    QCOMPARE(texts, (QStringList{"edit 1999 of row 1", "edit 1997 of row 2", "added"}));
    QCOMPARE(rows->at(2).id, 99);
    QVERIFY(rows->at(2).on);
    QCOMPARE(rows->at(2).order, 7);
}

void TestReminderStore::firstRowsSayWhetherMoreFollow_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<bool>("more");
    QTest::newRow("fewer than the category holds") << 2 << "c a" << true;
    QTest::newRow("as many as it holds") << 3 << "c a b" << false;
    QTest::newRow("more than it holds") << 4 << "c a b" << false;
}

void TestReminderStore::firstRowsSayWhetherMoreFollow() {
    QFETCH(int, count);
    QFETCH(QString, texts);
    QFETCH(bool, more);
    // Stored out of ID order, so that the first rows are the first by order, not the first found.
    QVERIFY(Peek(m_folder->dbFile()).exec("UPDATE Nag SET TheOrder = -1 WHERE ID = 13"));
    ReminderStore store(m_folder->dbFile());
    std::optional<qint64> version;
    const Result<ReminderStore::FirstRows> first = store.firstReminderRows(1, count, &version);
    VERIFY_OK(first);
    QStringList read;
    for (size_t row = 0; row < static_cast<size_t>(first->rows.size()); ++row)
        read << first->rows.text(row);
    QCOMPARE(read.join(' '), texts);
    QCOMPARE(first->more, more);
    QCOMPARE(version, std::optional<qint64>(*store.dataVersion()));
}

void TestReminderStore::writes_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : writeCases().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestReminderStore::writes() {
    QFETCH(QString, name);
    const WriteCase c = writeCases().value(name);
    ReminderStore store(m_folder->dbFile());
    VERIFY_OK(c.write(store));
    Peek peek(m_folder->dbFile());
    QCOMPARE(asText(peek.rows(c.query)), c.rows);
}

void TestReminderStore::refusedWritesStoreNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("allowed"); // rows the statement may touch before the trigger refuses
    const struct {
        const char* row;
        const char* name;
        const char* table;
        const char* statement;
        int allowed;
    } rows[] = {
        {"switch", "switch off", "Nag", "UPDATE", 0},
        {"text", "text", "Nag", "UPDATE", 0},
        {"order, refused half-way", "order", "Nag", "UPDATE", 1},
        {"add, insert refused", "add", "Nag", "INSERT", 0},
        {"add, renumbering refused", "add", "Nag", "UPDATE", 0},
        {"delete, delete refused", "delete", "Nag", "DELETE", 0},
        {"delete, renumbering refused", "delete", "Nag", "UPDATE", 0},
        {"interval", "interval", "Settings", "UPDATE", 0},
        {"closing state", "closing state", "Settings", "UPDATE", 0},
        {"add category", "add category", "Category", "INSERT", 0},
        {"rename category", "rename category", "Category", "UPDATE", 0},
        {"delete category, its reminders go first", "delete category", "Category", "DELETE", 0},
    };
    for (const auto& r : rows)
        QTest::newRow(r.row) << QString(r.name) << QString(r.table) << QString(r.statement) << r.allowed;
}

void TestReminderStore::refusedWritesStoreNothing() {
    QFETCH(QString, name);
    QFETCH(QString, table);
    QFETCH(QString, statement);
    QFETCH(int, allowed);
    Peek peek(m_folder->dbFile());
    // Refuses the statement once it has touched `allowed` rows, so a call that writes several rows has already
    // written some.
    QVERIFY(peek.exec(QStringLiteral("CREATE TABLE Seen (n integer)")));
    QVERIFY(peek.exec(
        QStringLiteral("CREATE TRIGGER Refuse BEFORE %1 ON %2 BEGIN "
                       "INSERT INTO Seen VALUES (1); "
                       "SELECT RAISE(ABORT, 'refused by the test') WHERE (SELECT count(*) FROM Seen) > %3; END")
            .arg(statement, table)
            .arg(allowed)));
    QVERIFY(peek.exec("DELETE FROM Seen"));
    const QString before = peek.snapshot();

    ReminderStore store(m_folder->dbFile());
    const Result<void> written = writeCases().value(name).write(store);
    QVERIFY(!written);
    QCOMPARE(int(written.error().kind), int(Error::Kind::Refused));
    QCOMPARE(written.error().reason, "refused by the test");
    QCOMPARE(peek.snapshot(), before);
}

void TestReminderStore::readOnlyFile_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : writeCases().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestReminderStore::readOnlyFile() {
    QFETCH(QString, name);
    ScratchMount mount;
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.why()));
    const QString file = mount.filePath("Kestrelvane.sqlite");
    QVERIFY(QFile::copy(m_folder->dbFile(), file));
    QVERIFY(mount.setReadOnly(true));
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    ReminderStore store(file);
    QVERIFY(store.isOpen());
    QVERIFY(store.reminders(1)); // reading still works
    const Result<void> written = writeCases().value(name).write(store);
    QVERIFY(!written);
    QVERIFY2(written.error().reason.contains("readonly"), qPrintable(written.error().reason));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestReminderStore::orderWritesOnlyWhatChanged() {
    Peek peek(m_folder->dbFile());
    QVERIFY(peek.logUpdates("Nag", "TheOrder", {"ID", "TheOrder"}));
    ReminderStore store(m_folder->dbFile());
    VERIFY_OK(store.saveOrder(1, {11, 12, 13})); // already so
    QCOMPARE(peek.updates().size(), 0);
    VERIFY_OK(store.saveOrder(1, {11, 13, 12}));
    QStringList written = peek.updates();
    written.sort();
    QCOMPARE(written, (QStringList{"12|2", "13|1"}));
    QVERIFY(peek.exec("UPDATE Nag SET TheOrder = NULL WHERE ID = 11"));
    QVERIFY(peek.forgetUpdates());
    VERIFY_OK(store.saveOrder(1, {11, 13, 12}));
    QCOMPARE(peek.updates(), QStringList{"11|0"});
}

void TestReminderStore::lostSettingsRowComesBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // MainTop, MainLeft, MainHeight, MainWidth, Seconds, LastCategory
    QTest::newRow("interval") << "interval"
                              << "1|100|100|600|915|120|";
    QTest::newRow("closing state") << "closing state"
                                   << "1|10|20|500|950|60|2";
}

void TestReminderStore::lostSettingsRowComesBack() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Peek peek(m_folder->dbFile());
    QVERIFY(peek.exec("DELETE FROM Settings"));
    ReminderStore store(m_folder->dbFile());
    VERIFY_OK(writeCases().value(name).write(store));
    QCOMPARE(asText(peek.rows("SELECT * FROM Settings")), QStringList{expected});
}

void TestReminderStore::lockHeldByAnotherProgram() {
    Connection::setBusyTimeoutMs(100);
    ReminderStore store(m_folder->dbFile());
    Connection::setBusyTimeoutMs(5000);
    Peek other(m_folder->dbFile());
    QVERIFY(other.exec("BEGIN EXCLUSIVE"));
    const Result<void> switched = store.setOn(11, false);
    QVERIFY(!switched);
    QCOMPARE(switched.error().reason,
             "database is locked (another program is using the database file; try again once it is done)");
    QVERIFY(!store.reminders(1)); // not even read while it is held
    QVERIFY(other.exec("COMMIT"));
    VERIFY_OK(store.setOn(11, false));
    QCOMPARE(store.reminders(1)->front().on, false);
}

void TestReminderStore::oneLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("one line as it is") << "  Cut losses,  early "
                                       << "  Cut losses,  early ";
    QTest::newRow("Linux line break") << "Cut losses\nearly"
                                      << "Cut losses early";
    QTest::newRow("Windows line break") << "Cut losses\r\nearly"
                                        << "Cut losses early";
    QTest::newRow("old Mac line break") << "Cut losses\rearly"
                                        << "Cut losses early";
    QTest::newRow("tab") << "Cut\tlosses"
                         << "Cut losses";
    QTest::newRow("blank lines between") << "Cut losses\n\n\nearly"
                                         << "Cut losses early";
    QTest::newRow("unicode line and paragraph separators")
        << QString("Cut%1losses%2early").arg(QChar(0x2028)).arg(QChar(0x2029)) << "Cut losses early";
    QTest::newRow("break at the ends") << "\nCut losses\n"
                                       << " Cut losses ";
    QTest::newRow("empty") << ""
                           << "";
}

void TestReminderStore::oneLine() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(store::oneLine(typed), stored);
}

void TestReminderStore::retriedReadDoesNotWait() {
    // Were the retried read to wait for the lock, it would wait ten minutes, past the test's own time limit.
    Connection::setBusyTimeoutMs(600'000);
    ReminderStore store(m_folder->dbFile());
    Connection connection(m_folder->dbFile());
    Connection::setBusyTimeoutMs(5000);
    Peek other(m_folder->dbFile());
    QVERIFY(other.exec("BEGIN EXCLUSIVE"));

    const Result<std::vector<Reminder>> read = store.reminders(1, ReminderStore::Wait::No);
    QVERIFY(!read);
    QCOMPARE(read.error().reason,
             "database is locked (another program is using the database file; try again once it is done)");

    // The connection's own timeout is off only for the call, and back for everything else.
    auto busyTimeout = [&] {
        QSqlQuery query(connection.db());
        return query.exec("PRAGMA busy_timeout") && query.next() ? query.value(0).toInt() : -1;
    };
    int during = -1;
    connection.withoutWaiting([&] {
        during = busyTimeout();
        return true;
    });
    QCOMPARE(during, 0);
    QCOMPARE(busyTimeout(), 600'000);

    QVERIFY(other.exec("COMMIT"));
    QCOMPARE(store.reminders(1, ReminderStore::Wait::No)->size(), 3u);
}

void TestReminderStore::vanishedTargetsStoreNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("removal"); // what another program did just before
    QTest::addColumn<Error>("error");
    const Error reminderGone = Error::reminderGone();
    const Error categoryGone = Error::categoryGone();
    QTest::newRow("switch") << "switch off"
                            << "DELETE FROM Nag WHERE ID = 11" << reminderGone;
    QTest::newRow("text") << "text"
                          << "DELETE FROM Nag WHERE ID = 12" << reminderGone;
    QTest::newRow("delete") << "delete"
                            << "DELETE FROM Nag WHERE ID = 12" << reminderGone;
    // Reminders stored under a category that is gone would never be shown again, yet exported and spoken.
    QTest::newRow("add") << "add"
                         << "DELETE FROM Category WHERE ID = 1" << categoryGone;
    QTest::newRow("import") << "import"
                            << "DELETE FROM Category WHERE ID = 1" << categoryGone;
    QTest::newRow("rename category") << "rename category"
                                     << "DELETE FROM Category WHERE ID = 2" << categoryGone;
    QTest::newRow("delete category") << "delete category"
                                     << "DELETE FROM Category WHERE ID = 1" << categoryGone;
}

void TestReminderStore::vanishedTargetsStoreNothing() {
    QFETCH(QString, name);
    QFETCH(QString, removal);
    QFETCH(Error, error);
    ReminderStore store(m_folder->dbFile());
    Peek other(m_folder->dbFile());
    QVERIFY(other.exec(removal));
    const QString before = other.snapshot();

    const Result<void> written = writeCases().value(name).write(store);

    QVERIFY(!written);
    QCOMPARE(int(written.error().kind), int(error.kind));
    QCOMPARE(written.error().reason, error.reason);
    QCOMPARE(other.snapshot(), before);
}

void TestReminderStore::refusedStatementsSayWhy_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"switch off", "text", "order", "add", "import", "delete"})
        QTest::newRow(name) << name;
    QTest::newRow("read a category") << "reminders";
    QTest::newRow("read every text") << "every text";
}

void TestReminderStore::refusedStatementsSayWhy() {
    QFETCH(QString, name);
    // A statement the database will not even prepare.
    QVERIFY(Peek(m_folder->dbFile()).exec("ALTER TABLE Nag RENAME TO Gone"));
    ReminderStore store(m_folder->dbFile());
    std::optional<Error> refusal;
    if (name == "reminders") {
        if (const auto read = store.reminders(1); !read)
            refusal = read.error();
    } else if (name == "every text") {
        if (const auto read = store.allReminderTexts(); !read)
            refusal = read.error();
    } else if (const Result<void> written = writeCases().value(name).write(store); !written) {
        refusal = written.error();
    }
    QVERIFY(refusal);
    QCOMPARE(int(refusal->kind), int(Error::Kind::Refused));
    QCOMPARE(refusal->reason, "no such table: Nag");
}

void TestReminderStore::detachedFileTakesNoWrite_data() {
    QTest::addColumn<bool>("replaced");
    QTest::newRow("deleted") << false;
    QTest::newRow("replaced") << true;
}

void TestReminderStore::detachedFileTakesNoWrite() {
    QFETCH(bool, replaced);
    const QString file = m_folder->dbFile();
    ReminderStore store(file);
    VERIFY_OK(store.setOn(11, false));
    QVERIFY(!store.isDetached());
    // The opened file, kept under another name to look at afterwards.
    const QString opened = file + ".opened";
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(opened).constData()), 0);
    QVERIFY(QFile::remove(file));
    if (replaced) {
        const QString other = file + ".other";
        VERIFY_OK(store::createDatabase(other));
        QVERIFY(QFile::rename(other, file));
    }
    const QByteArray openedBefore = readFile(opened);
    const QByteArray nowBefore = readFile(file);

    const Result<void> switched = store.setOn(11, true);
    QVERIFY(!switched);
    QCOMPARE(int(switched.error().kind), int(Error::Kind::Detached));
    QCOMPARE(switched.error().reason, QStringLiteral("The database file %1 was removed or replaced by another "
                                                     "program. Restart Kestrelvane to use the file now at that place.")
                                          .arg(file));
    QVERIFY(store.isDetached());
    const Result<qint64> added = store.addReminder(1, "lost", {});
    QVERIFY(!added);
    QCOMPARE(int(added.error().kind), int(Error::Kind::Detached));
    QCOMPARE(readFile(opened), openedBefore);
    QCOMPARE(readFile(file), nowBefore);
}

KESTRELVANE_TEST_MAIN(TestReminderStore)
#include "tst_reminder_store.moc"
