// The reminder list's work without a window: what it shows, what it stores, and how it recovers when the
// database refuses. Runs without a GUI application, as the list must.
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderModel.h"
#include "store/Connection.h"
#include "store/DatabaseFile.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace testsupport;

// Drives ReminderList directly, with Peek writing to the same file as another program would; each
// test gets a fresh folder from init.
class TestReminderList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadedRows_data();
    void loadedRows();
    void startSeesWhatIsStored_data();
    void startSeesWhatIsStored();
    void startReadsAgainOnlyWhatMayDiffer_data();
    void startReadsAgainOnlyWhatMayDiffer();
    void longListShowsItsFirstRowsFirst_data();
    void longListShowsItsFirstRowsFirst();
    void wholeListBeforeWorkOnIt_data();
    void wholeListBeforeWorkOnIt();
    void refusedWriteIsPutBackAndReloaded_data();
    void refusedWriteIsPutBackAndReloaded();
    void lockedReadKeepsTheRowsAndRetries();
    void textIsStoredOnOneLine();
    void retriesNeverWaitForTheLock();
    void startUnderALockGoesOnWithTheListShown();
    void writeToAVanishedReminder_data();
    void writeToAVanishedReminder();
    void addToAVanishedCategory();
    void replacedFileIsToldOnce();
    void filesThatAreNotRegular_data();
    void filesThatAreNotRegular();
    void addSelectsTheNewReminder();
    void deleteOfAReminderGoneMeanwhile();
    void moveKeepsTheReminderSelected();
    void importShowsTheFirstImported();
    void exportWritesOneLineEach();

private:
    // The texts of the list as shown, in order.
    QStringList texts() const;
    // Category 1 holds more reminders than a first screen, listed in the reverse of the order they were added (so
    // the first rows are not the first records); their texts in the stored order.
    QStringList storeLongList();
    // Category 1's texts as the file holds them, ordered by TheOrder with ID breaking ties, which
    // is the order the list is expected to show.
    QStringList storedTexts();

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Peek> m_peek;
    std::unique_ptr<ReminderList> m_list;
};

// Each test gets a new database with alpha, beta, gamma and delta as IDs 11 to 14 in category 1, a
// Peek on it, and a list opened on the same file.
void TestReminderList::init() {
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->createDatabase());
    QVERIFY(storeReminders(m_folder->dbFile(), {"alpha", "beta", "gamma", "delta"}));
    m_peek = std::make_unique<Peek>(m_folder->dbFile());
    m_list = std::make_unique<ReminderList>(m_folder->dbFile());
    QVERIFY(m_list->isOpen());
}

// The list is dropped before the folder. The busy timeout goes back to 5000 ms because tests
// change it through a static setter, and the change would otherwise carry over into the next test.
void TestReminderList::cleanup() {
    m_list.reset();
    Connection::setBusyTimeoutMs(5000);
    m_peek.reset();
    m_folder.reset();
}

QStringList TestReminderList::texts() const {
    QStringList t;
    for (const Reminder& r : m_list->model()->reminders())
        t << r.text;
    return t;
}

// Only the text on, in any letter case, counts as switched on. Nothing is trimmed, so yes, on with
// a trailing space, and the empty text all show unchecked.
void TestReminderList::loadedRows_data() {
    QTest::addColumn<QString>("onOff");
    QTest::addColumn<bool>("checked");
    QTest::newRow("on") << "on" << true;
    QTest::newRow("ON") << "ON" << true;
    QTest::newRow("On") << "On" << true;
    QTest::newRow("off") << "off" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("on with a space") << "on " << false;
    QTest::newRow("empty") << "" << false;
}

void TestReminderList::loadedRows() {
    QFETCH(QString, onOff);
    QFETCH(bool, checked);
    // Category 9 holds three reminders whose IDs and TheOrder values disagree. The list must order
    // them by TheOrder, where 0, 1, 2 gives IDs 20, 22, 21, and show each order plus one.
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (9, 'Nine')"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (ID, Reminder, OnOff, CategoryID, TheOrder) VALUES (21, 'c', 'on', 9, 2)"));
    // Quotes in the text check that it is passed as a parameter and shown unchanged.
    QVERIFY(m_peek->exec("INSERT INTO Nag (ID, Reminder, OnOff, CategoryID, TheOrder) VALUES (20, ?, ?, 9, 0)",
                         {"It's \"quoted\"", onOff}));
    QVERIFY(m_peek->exec("INSERT INTO Nag (ID, Reminder, OnOff, CategoryID, TheOrder) VALUES (22, 'b', 'off', 9, 1)"));

    QVERIFY(m_list->load(9));
    const ReminderModel& m = *m_list->model();
    QStringList rows;
    for (int r = 0; r < m.rowCount(); ++r) {
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(m.index(r, ReminderModel::OnColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked ? "on"
                                                                                                             : "off",
                         m.index(r, ReminderModel::OrderColumn).data().toString(),
                         m.index(r, ReminderModel::TextColumn).data().toString(),
                         m.index(r, 0).data(ReminderModel::IdRole).toString());
    }
    QCOMPARE(rows, (QStringList{QStringLiteral("%1|1|It's \"quoted\"|20").arg(checked ? "on" : "off"), "off|2|b|22",
                                "on|3|c|21"}));
    // A load selects the first row.
    QCOMPARE(m_list->selectedRow(), 0);

    // An unknown category still loads, giving no rows and no selection (-1).
    QVERIFY(m_list->load(12345)); // no such category
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m_list->selectedRow(), -1);
}

// Each row gives what reloadForStart must report after another program's change. With every
// reminder off, the rows stay shown but Start reports AllSwitchedOff. With none left, it reports
// NoReminders and the list is empty.
void TestReminderList::startSeesWhatIsStored_data() {
    QTest::addColumn<QString>("otherProgram"); // what another program stored after the list was read
    QTest::addColumn<int>("check");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("nothing") << "" << int(ReminderList::StartCheck::Ready)
                             << QStringList{"alpha", "beta", "gamma", "delta"};
    QTest::newRow("every reminder switched off")
        << "UPDATE Nag SET OnOff = 'off'" << int(ReminderList::StartCheck::AllSwitchedOff)
        << QStringList{"alpha", "beta", "gamma", "delta"};
    QTest::newRow("every reminder deleted")
        << "DELETE FROM Nag" << int(ReminderList::StartCheck::NoReminders) << QStringList{};
    QTest::newRow("one left on") << "UPDATE Nag SET OnOff = 'off' WHERE ID <> 13"
                                 << int(ReminderList::StartCheck::Ready)
                                 << QStringList{"alpha", "beta", "gamma", "delta"};
}

void TestReminderList::startSeesWhatIsStored() {
    QFETCH(QString, otherProgram);
    QFETCH(int, check);
    QFETCH(QStringList, shown);
    QVERIFY(m_list->load(1));
    // Row 2 is selected before the change, so the check below sees the selection kept whenever
    // rows remain.
    m_list->selectRow(2);
    if (!otherProgram.isEmpty())
        QVERIFY(m_peek->exec(otherProgram));

    QCOMPARE(int(m_list->reloadForStart(1)), check);
    QCOMPARE(texts(), shown);
    if (!shown.isEmpty())
        QCOMPARE(m_list->selectedRow(), 2);
}

// The file is read again only where the list could differ from it. Changes the list stored itself
// need no read. Another connection's writes, an unstored move, a refused write or another category
// being shown each need one, even when the final contents match.
void TestReminderList::startReadsAgainOnlyWhatMayDiffer_data() {
    QTest::addColumn<QString>("since"); // what happened since the list was read
    QTest::addColumn<bool>("readAgain");
    QTest::addColumn<QStringList>("shown");
    const QStringList read{"alpha", "beta", "gamma", "delta"};
    QTest::newRow("nothing") << "" << false << read;
    // Alpha moved below beta, the placeholder added at the end, and gamma switched off, all stored
    // by the list.
    QTest::newRow("the list's own stored changes")
        << "own changes" << false
        << QStringList{"beta", "alpha", "gamma", "delta", "Click here and type your reminder."};
    QTest::newRow("another connection's change")
        << "UPDATE Nag SET Reminder = 'GAMMA' WHERE ID = 13" << true << QStringList{"alpha", "beta", "GAMMA", "delta"};
    QTest::newRow("another connection's change undone")
        << "UPDATE Nag SET Reminder = 'X' WHERE ID = 13; UPDATE Nag SET Reminder = 'gamma' WHERE ID = 13" << true
        << read;
    // SQLite writes nothing for a row given the values it has: the file is the same.
    QTest::newRow("another connection's write of what is there")
        << "UPDATE Nag SET Reminder = Reminder" << false << read;
    QTest::newRow("a move not stored") << "move" << true << read;
    QTest::newRow("a refused write") << "refused" << true << read;
    QTest::newRow("another category shown") << "category 2" << true << read;
}

void TestReminderList::startReadsAgainOnlyWhatMayDiffer() {
    QFETCH(QString, since);
    QFETCH(bool, readAgain);
    QFETCH(QStringList, shown);
    QVERIFY(m_list->load(1));
    if (since == "own changes") {
        QVERIFY(m_list->moveRow(0, 1));
        VERIFY_OK(m_list->saveOrder());
        VERIFY_OK(m_list->addReminder(1));
        ReminderModel* model = m_list->model();
        // After the move, row 2 is gamma. It is switched off in the model, then stored.
        QVERIFY(model->setData(model->index(2, ReminderModel::OnColumn), Qt::Unchecked, Qt::CheckStateRole));
        VERIFY_OK(m_list->storeSwitch(2));
    } else if (since == "move") {
        QVERIFY(m_list->moveRow(0, 1));
    } else if (since == "refused") {
        // Stored meanwhile by another program, but refused in the list: only a read shows it.
        QVERIFY(m_peek->exec("CREATE TRIGGER Refuse BEFORE UPDATE OF OnOff ON Nag "
                             "BEGIN SELECT RAISE(ABORT, 'kept as it was'); END"));
        ReminderModel* model = m_list->model();
        QVERIFY(model->setData(model->index(1, ReminderModel::OnColumn), Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(!m_list->storeSwitch(1));
        QVERIFY(m_peek->exec("DROP TRIGGER Refuse"));
    } else if (since == "category 2") {
        QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Other')"));
        QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('x', 'on', 2, 0)"));
        // The list now shows category 2, so a Start for category 1 must read the file.
        QVERIFY(m_list->load(2));
        m_list->selectRow(0);
    } else if (!since.isEmpty()) {
        // The statements are run one by one, split at a semicolon followed by a space.
        for (const QString& statement : since.split(QStringLiteral("; ")))
            QVERIFY(m_peek->exec(statement));
    }
    if (since != "category 2")
        m_list->selectRow(1);

    // What a view sees of a read: a new list, or every row shown anew where the same reminders were read.
    QSignalSpy reset(m_list->model(), &ReminderModel::modelReset);
    QSignalSpy changed(m_list->model(), &ReminderModel::dataChanged);
    QCOMPARE(int(m_list->reloadForStart(1)), int(ReminderList::StartCheck::Ready));
    QCOMPARE(reset.size() + changed.size(), readAgain ? 1 : 0);
    QCOMPARE(texts(), shown);
    QCOMPARE(m_list->selectedRow(), since == "category 2" ? 0 : 1);
    // Read or not, the list is now what the file holds: the next Start reads nothing.
    QCOMPARE(int(m_list->reloadForStart(1)), int(ReminderList::StartCheck::Ready));
    QCOMPARE(reset.size() + changed.size(), readAgain ? 1 : 0);
}

QStringList TestReminderList::storeLongList() {
    // Wrapped in a lambda because QVERIFY returns from its function on failure, and that return
    // compiles only in a void function.
    [&] {
        QVERIFY(m_peek->exec("DELETE FROM Nag"));
        // Inserts r 0 up to r (kFirstRows + 49), with TheOrder 1000 - i, so the last one inserted
        // comes first; longListShowsItsFirstRowsFirst expects that first row to be r 249.
        QVERIFY(m_peek->exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO Nag (Reminder, OnOff, Interval, CategoryID, TheOrder) "
                             "SELECT 'r ' || i, 'on', 0, 1, 1000 - i FROM n",
                             {ReminderList::kFirstRows + 49}));
    }();
    return storedTexts();
}

QStringList TestReminderList::storedTexts() {
    QStringList stored;
    for (const QVariantList& row : m_peek->rows("SELECT Reminder FROM Nag WHERE CategoryID = 1 ORDER BY TheOrder, ID"))
        stored << row.first().toString();
    return stored;
}

// readAnew is true only where another program changes the file between the first rows and the
// rest. The list's own renumbering or stored switch lets the rest simply be added to what is
// shown.
void TestReminderList::longListShowsItsFirstRowsFirst_data() {
    QTest::addColumn<QString>("meanwhile"); // between the first rows and the rest
    QTest::addColumn<bool>("readAnew");     // the whole list read anew rather than the rest added
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("the renumbering as the window opens") << "renumber" << false;
    QTest::newRow("a switch") << "switch" << false;
    QTest::newRow("another program's change") << "UPDATE Nag SET TheOrder = -1 WHERE Reminder = 'r 0'" << true;
}

void TestReminderList::longListShowsItsFirstRowsFirst() {
    QFETCH(QString, meanwhile);
    QFETCH(bool, readAnew);
    QStringList stored = storeLongList();
    // The load returns with only the first kFirstRows rows, and the first row selected.
    QVERIFY(m_list->load(1));
    ReminderModel* model = m_list->model();
    QCOMPARE(texts(), stored.mid(0, ReminderList::kFirstRows));
    QCOMPARE(m_list->selectedRow(), 0);
    // Remembered by ID, to check that the selection follows the same reminder once the rest
    // arrives.
    const qint64 selected = model->id(0);

    if (meanwhile == "renumber") {
        VERIFY_OK(m_list->saveOrder()); // waits for the rest
    } else if (meanwhile == "switch") {
        QVERIFY(model->setData(model->index(0, ReminderModel::OnColumn), Qt::Unchecked, Qt::CheckStateRole));
        VERIFY_OK(m_list->storeSwitch(0));
    } else if (!meanwhile.isEmpty()) {
        QVERIFY(m_peek->exec(meanwhile));
        // Moves r 0 to the front, so the expected texts are read again.
        stored = storedTexts();
    }
    QSignalSpy reset(model, &ReminderModel::modelReset);
    // A view draws the first rows: the rest follows once it is done.
    QCOMPARE(model->index(0, ReminderModel::TextColumn).data().toString(), "r 249");
    // Right after the first rows are read, the count is still kFirstRows; the QTRY below then lets
    // the event loop bring in the rest.
    QCOMPARE(model->rowCount(), ReminderList::kFirstRows);
    QTRY_COMPARE(model->rowCount(), stored.size());
    QCOMPARE(texts(), stored);
    QCOMPARE(reset.size(), readAnew ? 1 : 0);
    QCOMPARE(model->id(m_list->selectedRow()), selected);
    // A switch stored before the rest arrived is not undone by it.
    if (meanwhile == "switch")
        QVERIFY(!model->isOn(0));
    if (meanwhile == "renumber") {
        // The renumbering must store orders 0 to n-1 in the order shown.
        QList<QVariantList> orders;
        for (int order = 0; order < stored.size(); ++order)
            orders << QVariantList{stored[order], order};
        QCOMPARE(m_peek->rows("SELECT Reminder, TheOrder FROM Nag WHERE CategoryID = 1 ORDER BY TheOrder"), orders);
    }
}

void TestReminderList::wholeListBeforeWorkOnIt_data() {
    QTest::addColumn<QString>("work");
    QTest::newRow("the listed IDs") << "ids";
    QTest::newRow("a move past the first rows") << "move";
    QTest::newRow("Start") << "start";
    QTest::newRow("a row the view moves") << "view move";
    QTest::newRow("a file the index cannot be added to") << "no index";
}

void TestReminderList::wholeListBeforeWorkOnIt() {
    QFETCH(QString, work);
    const QStringList stored = storeLongList();
    if (work == "no index") {
        // Another program holds the file as the list opens it: the file stays as it is, and is read all the same.
        m_list.reset();
        // The index is dropped and the file held, so the list cannot add the index back while
        // opening; the check at the end expects it to stay absent.
        QVERIFY(m_peek->exec("DROP INDEX NagCategoryOrder"));
        QVERIFY(m_peek->exec("BEGIN EXCLUSIVE"));
        m_list = std::make_unique<ReminderList>(m_folder->dbFile());
        QVERIFY(m_peek->exec("COMMIT"));
    }
    VERIFY_OK(m_list->load(1));
    QCOMPARE(texts(), stored.mid(0, ReminderList::kFirstRows));
    QCOMPARE(m_list->model()->rowCount(), ReminderList::kFirstRows);
    if (work == "ids" || work == "no index") {
        QCOMPARE(int(m_list->listedIds().size()), stored.size());
    } else if (work == "move") {
        // Moves the last of the first rows down one, past them; the selection follows it to row
        // kFirstRows.
        QVERIFY(m_list->moveRow(ReminderList::kFirstRows - 1, 1));
        QCOMPARE(m_list->selectedRow(), ReminderList::kFirstRows);
    } else if (work == "start") {
        QCOMPARE(int(m_list->reloadForStart(1)), int(ReminderList::StartCheck::Ready));
    } else if (work == "view move") {
        // Where a view drops a row, as Qt 6.8's does: below the last row it shows.
        ReminderModel* model = m_list->model();
        const qint64 moved = model->id(0);
        // Dropped before row kFirstRows, one past the last row shown. Once row 0 is taken out, it
        // lands at kFirstRows - 1.
        QVERIFY(model->moveRows({}, 0, 1, {}, ReminderList::kFirstRows));
        QCOMPARE(model->id(ReminderList::kFirstRows - 1), moved);
    }
    // Compared without waiting: the work itself must already have made the list complete.
    QCOMPARE(m_list->model()->rowCount(), stored.size());
    QCOMPARE(m_peek->rows("SELECT name FROM sqlite_master WHERE name = 'NagCategoryOrder'").size(),
             work == "no index" ? 0 : 1);
}

// The trigger event that refuses each kind of write.
void TestReminderList::refusedWriteIsPutBackAndReloaded_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("refused");
    QTest::newRow("switch") << "switch"
                            << "UPDATE OF OnOff";
    QTest::newRow("text") << "text"
                          << "UPDATE OF Reminder";
    QTest::newRow("order") << "order"
                           << "UPDATE OF TheOrder";
    QTest::newRow("delete") << "delete"
                            << "DELETE";
}

void TestReminderList::refusedWriteIsPutBackAndReloaded() {
    QFETCH(QString, what);
    QFETCH(QString, refused);
    QVERIFY(m_list->load(1));
    // Taken before the trigger exists, so the final comparison, made after the trigger is dropped,
    // shows that nothing of the refused write was stored.
    const QString before = m_peek->snapshot();
    QVERIFY(m_peek->exec(QStringLiteral("CREATE TRIGGER Refuse BEFORE %1 ON Nag "
                                        "BEGIN SELECT RAISE(ABORT, 'kept as it was'); END")
                             .arg(refused)));
    QSignalSpy reloaded(m_list.get(), &ReminderList::reloaded);
    ReminderModel* model = m_list->model();
    m_list->selectRow(1);

    std::optional<Result<void>> stored;
    if (what == "switch") {
        QVERIFY(model->setData(model->index(1, ReminderModel::OnColumn), Qt::Unchecked, Qt::CheckStateRole));
        stored = m_list->storeSwitch(1);
    } else if (what == "text") {
        const QString before = model->at(1).text;
        QVERIFY(model->setData(model->index(1, ReminderModel::TextColumn), "changed"));
        // storeText is given the text as it was before the edit.
        stored = m_list->storeText(1, before);
    } else if (what == "order") {
        // Moves beta down one, then stores the order.
        QVERIFY(m_list->moveRow(1, 1));
        stored = m_list->saveOrder();
    } else {
        // Deletes by ID; 12 is beta.
        stored = m_list->deleteReminder(12);
    }

    // Each write fails with the Refused kind, and the trigger's reason follows the common prefix
    // in the message.
    QVERIFY(!*stored);
    QCOMPARE(int(stored->error().kind), int(Error::Kind::Refused));
    QCOMPARE(m_list->refusalMessage(stored->error()).value_or(QString()),
             "Couldn't save your change. Error: kept as it was");
    // Put back in the list at once, and read again once the caller is done.
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    // Row 1 shows switched on again, including in the case where the switch itself was refused.
    QVERIFY(model->at(1).on);
    QTRY_COMPARE(reloaded.size(), 1);
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    QCOMPARE(model->at(m_list->selectedRow()).id, 12); // the same reminder stays selected
    QVERIFY(m_peek->exec("DROP TRIGGER Refuse"));
    QCOMPARE(m_peek->snapshot(), before);
}

void TestReminderList::lockedReadKeepsTheRowsAndRetries() {
    Connection::setBusyTimeoutMs(50);
    // A list of its own, opened with a 50 ms busy timeout. Its reload fails while Peek holds an
    // exclusive lock.
    ReminderList list(m_folder->dbFile());
    QVERIFY(list.load(1));
    list.selectRow(2);
    QVERIFY(m_peek->exec("UPDATE Nag SET Reminder = 'GAMMA' WHERE ID = 13"));
    QVERIFY(m_peek->exec("BEGIN EXCLUSIVE"));

    QSignalSpy reloaded(&list, &ReminderList::reloaded);
    // Fails under the lock: readProblem is set, and the four rows, with gamma's old text, are
    // kept.
    list.reloadKeepingSelection();
    QVERIFY(list.readProblem());
    QCOMPARE(list.model()->rowCount(), 4); // kept while the file cannot be read
    QCOMPARE(list.model()->at(2).text, "gamma");
    QVERIFY(m_peek->exec("COMMIT"));
    // After the commit, a later retry reads the file and emits reloaded once, showing GAMMA with
    // row 2 still selected.
    QTRY_COMPARE(reloaded.size(), 1);
    QCOMPARE(list.model()->at(2).text, "GAMMA");
    QCOMPARE(list.selectedRow(), 2);
}

// Line breaks and tabs collapse into single spaces. Here \r\n\t becomes one space and \n another,
// both in the file and in the list.
void TestReminderList::textIsStoredOnOneLine() {
    QVERIFY(m_list->load(1));
    ReminderModel* model = m_list->model();
    const QString before = model->at(1).text;
    QVERIFY(model->setData(model->index(1, ReminderModel::TextColumn), "Cut losses\r\n\tearly.\nAlways."));
    VERIFY_OK(m_list->storeText(1, before));
    QCOMPARE(m_peek->value("SELECT Reminder FROM Nag WHERE ID = 12").toString(), "Cut losses early. Always.");
    QCOMPARE(model->at(1).text, "Cut losses early. Always.");
}

void TestReminderList::retriesNeverWaitForTheLock() {
    // Were a retry to wait for the lock, it would wait ten minutes, past the test's own time limit.
    Connection::setBusyTimeoutMs(600'000);
    ReminderList list(m_folder->dbFile());
    QVERIFY(list.load(1));
    QVERIFY(m_peek->exec("BEGIN EXCLUSIVE"));
    // Must fail at once, with database is locked as its reason, instead of waiting out the ten
    // minutes.
    list.reloadKeepingSelection();
    QCOMPARE(list.model()->rowCount(), 4);
    QVERIFY(list.readProblem());
    QVERIFY2(list.readProblem()->reason.startsWith("database is locked"), qPrintable(list.readProblem()->reason));
    QVERIFY(m_peek->exec("UPDATE Nag SET Reminder = 'ALPHA' WHERE ID = 11"));
    QVERIFY(m_peek->exec("COMMIT"));
    QTRY_COMPARE(list.model()->at(0).text, "ALPHA"); // the retries, which do not wait either
    // The retry that succeeds clears readProblem.
    QVERIFY(!list.readProblem());
}

void TestReminderList::startUnderALockGoesOnWithTheListShown() {
    Connection::setBusyTimeoutMs(50);
    ReminderList list(m_folder->dbFile());
    QVERIFY(list.load(1));
    list.selectRow(1);
    QVERIFY(m_peek->exec("BEGIN EXCLUSIVE"));
    // A Start under the lock still reports Ready. It keeps the four rows and the selection, and
    // records why the file could not be read.
    QCOMPARE(int(list.reloadForStart(1)), int(ReminderList::StartCheck::Ready));
    QVERIFY(list.readProblem());
    QVERIFY2(list.readProblem()->reason.startsWith("database is locked"), qPrintable(list.readProblem()->reason));
    QCOMPARE(list.model()->rowCount(), 4);
    QCOMPARE(list.selectedRow(), 1);
    // Releases the lock before cleanup.
    QVERIFY(m_peek->exec("COMMIT"));
}

void TestReminderList::writeToAVanishedReminder_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("switch") << "switch";
    QTest::newRow("text") << "text";
}

void TestReminderList::writeToAVanishedReminder() {
    QFETCH(QString, what);
    QVERIFY(m_list->load(1));
    QVERIFY(m_peek->exec("DELETE FROM Nag WHERE ID = 12")); // another program
    ReminderModel* model = m_list->model();
    std::optional<Result<void>> stored;
    if (what == "switch") {
        QVERIFY(model->setData(model->index(1, ReminderModel::OnColumn), Qt::Unchecked, Qt::CheckStateRole));
        stored = m_list->storeSwitch(1);
    } else {
        const QString before = model->at(1).text;
        QVERIFY(model->setData(model->index(1, ReminderModel::TextColumn), "orphan"));
        stored = m_list->storeText(1, before);
    }
    // Writing to ID 12 after its deletion fails with the ReminderGone kind. No row is made for it,
    // and the list is read again to show the three reminders stored.
    QVERIFY(!*stored);
    QCOMPARE(int(stored->error().kind), int(Error::Kind::ReminderGone));
    QCOMPARE(m_list->refusalMessage(stored->error()).value_or(QString()),
             "Couldn't save your change. Error: the reminder no longer exists");
    QTRY_COMPARE(texts(), (QStringList{"alpha", "gamma", "delta"})); // what is stored
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE Reminder = 'orphan' OR ID = 12").toInt(), 0);
}

void TestReminderList::addToAVanishedCategory() {
    QVERIFY(m_list->load(1));
    // Category 1 is deleted under a list that still shows it.
    QVERIFY(m_peek->exec("DELETE FROM Category WHERE ID = 1"));
    // The kind, not the words, tells the window to read the categories again.
    const Result<int> added = m_list->addReminder(1);
    QVERIFY(!added);
    QCOMPARE(int(added.error().kind), int(Error::Kind::CategoryGone));
    QCOMPARE(ReminderList::addRefusedMessage(added.error()),
             "Someting went wrong. New reminder not added to database. Error: the category no longer exists");

    QTemporaryDir dir;
    const QString file = dir.filePath("rules.txt");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("one\n");
    f.close();
    // An import into the deleted category fails the same way; the kind is checked, not only the
    // message.
    const Result<ReminderList::Imported> imported = m_list->importFile(1, file);
    QVERIFY(!imported);
    QCOMPARE(int(imported.error().kind), int(Error::Kind::CategoryGone));
    QCOMPARE(ReminderList::importMessage(file, imported),
             "Couldn't import reminders. Error: the category no longer exists");
    // Still four: neither the add nor the import stored anything.
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE CategoryID = 1").toInt(), 4); // nothing added
}

void TestReminderList::replacedFileIsToldOnce() {
    QVERIFY(m_list->load(1));
    // The file is replaced by a new empty database at the same path while the list still has the
    // old one open.
    QVERIFY(QFile::remove(m_folder->dbFile()));
    VERIFY_OK(store::createDatabase(m_folder->dbFile()));
    ReminderModel* model = m_list->model();
    QStringList told;
    // Both writes fail as Detached, but refusalMessage gives a message only for the first, so the
    // user is told once.
    for (int row : {0, 1}) {
        QVERIFY(model->setData(model->index(row, ReminderModel::OnColumn), Qt::Unchecked, Qt::CheckStateRole));
        const Result<void> stored = m_list->storeSwitch(row);
        QVERIFY(!stored);
        QCOMPARE(int(stored.error().kind), int(Error::Kind::Detached));
        if (const std::optional<QString> message = m_list->refusalMessage(stored.error()))
            told << *message;
        QVERIFY(model->at(row).on); // put back: nothing was stored
    }
    QCOMPARE(told, QStringList{QStringLiteral("The database file %1 was removed or replaced by another program. "
                                              "Restart Kestrelvane to use the file now at that place.")
                                   .arg(m_folder->dbFile())});
    // The new file at that path got none of the switches.
    QCOMPARE(Peek(m_folder->dbFile()).value("SELECT count(*) FROM Nag WHERE OnOff = 'off'").toInt(), 0);
}

void TestReminderList::filesThatAreNotRegular_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
}

void TestReminderList::filesThatAreNotRegular() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString name = dir.filePath("thing");
    // A folder or a named pipe at the path. Opening a pipe for reading blocks until a writer opens
    // it, so an import that opened it would hang.
    if (kind == "folder")
        QVERIFY(QDir().mkdir(name));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    QVERIFY(m_list->load(1));
    // Neither an import nor an export may wait on it or put a file in its place.
    const Result<ReminderList::Imported> imported = m_list->importFile(1, name);
    QCOMPARE(ReminderList::importMessage(name, imported),
             "Couldn't import reminders. Error: " + name + ": not a regular file");
    // The export must refuse too, and leave no regular file at the path.
    const Result<void> exported = ReminderList::writeExport(name, {"x"});
    QVERIFY(!exported);
    QCOMPARE(ReminderList::exportRefusedMessage(name, exported.error()),
             "Couldn't export reminders. Error: " + name + ": not a regular file");
    QCOMPARE(QFileInfo(name).isFile(), false);
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
}

void TestReminderList::addSelectsTheNewReminder() {
    QVERIFY(m_list->load(1));
    // The new reminder goes at row 4, after the four, and is selected. It is stored switched on,
    // with the placeholder text and order 4.
    const Result<int> row = m_list->addReminder(1);
    QCOMPARE(row.valueOr(-1), 4);
    QCOMPARE(m_list->selectedRow(), 4);
    QCOMPARE(m_peek->rows("SELECT Reminder, OnOff, TheOrder FROM Nag WHERE ID = ?", {m_list->model()->at(4).id}),
             (QList<QVariantList>{{"Click here and type your reminder.", "on", 4}}));
}

void TestReminderList::deleteOfAReminderGoneMeanwhile() {
    QVERIFY(m_list->load(1));
    QVERIFY(m_peek->exec("DELETE FROM Nag WHERE ID = 12"));
    // An ID that is not listed deletes nothing and succeeds, but the listed reminders are still
    // renumbered. Beta, deleted by Peek, is skipped, so 11, 13 and 14 get orders 0, 1 and 2.
    VERIFY_OK(m_list->deleteReminder(99)); // not listed: nothing to delete
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    // The others are numbered as listed; the one another program deleted stays deleted.
    QCOMPARE(m_peek->rows("SELECT ID, TheOrder FROM Nag ORDER BY TheOrder"),
             (QList<QVariantList>{{11, 0}, {13, 1}, {14, 2}}));
    // Deleting gamma leaves beta shown, since the list is not read again, while the file holds
    // only 11 and 14, numbered 0 and 1.
    VERIFY_OK(m_list->deleteReminder(13));
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "delta"}));
    QCOMPARE(m_peek->rows("SELECT ID, TheOrder FROM Nag ORDER BY TheOrder"), (QList<QVariantList>{{11, 0}, {14, 1}}));
}

void TestReminderList::moveKeepsTheReminderSelected() {
    QVERIFY(m_list->load(1));
    // Moves that would leave the list are refused: up from row 0 and down from row 3.
    QVERIFY(!m_list->moveRow(0, -1)); // nowhere to go
    QVERIFY(!m_list->moveRow(3, 1));
    // Beta moves down one to row 2, and the selection follows it; saveOrder then stores the order
    // 11, 13, 12, 14.
    QVERIFY(m_list->moveRow(1, 1));
    QCOMPARE(texts(), (QStringList{"alpha", "gamma", "beta", "delta"}));
    QCOMPARE(m_list->selectedRow(), 2);
    VERIFY_OK(m_list->saveOrder());
    QCOMPARE(m_peek->rows("SELECT ID FROM Nag ORDER BY TheOrder"), (QList<QVariantList>{{11}, {13}, {12}, {14}}));
}

void TestReminderList::importShowsTheFirstImported() {
    QVERIFY(m_list->load(1));
    QTemporaryDir dir;
    const QString file = dir.filePath("rules.txt");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Blank lines are skipped, surrounding spaces trimmed and \r\n handled, so three reminders
        // are imported.
        f.write("one\n\n  two  \r\nthree");
    }
    const Result<ReminderList::Imported> imported = m_list->importFile(1, file);
    VERIFY_OK(imported);
    QCOMPARE(ReminderList::importMessage(file, imported), "Imported 3 reminders.");
    // The first imported reminder lands at row 4, after the four, and is selected.
    QCOMPARE(imported->firstRow, 4);
    QCOMPARE(m_list->selectedRow(), 4);
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta", "one", "two", "three"}));

    // A missing file gives the system's reason after the file name.
    const Result<ReminderList::Imported> missing = m_list->importFile(1, dir.filePath("none.txt"));
    QVERIFY(!missing);
    QCOMPARE(ReminderList::importMessage(dir.filePath("none.txt"), missing),
             "Couldn't import reminders. Error: " + dir.filePath("none.txt") + ": No such file or directory");
}

void TestReminderList::exportWritesOneLineEach() {
    QTemporaryDir dir;
    const QString file = dir.filePath("out.txt");
    // Exported in list order, each text followed by a newline, the last one included.
    QCOMPARE(m_list->exportTexts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    VERIFY_OK(ReminderList::writeExport(file, m_list->exportTexts()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("alpha\nbeta\ngamma\ndelta\n"));

    const QString nowhere = dir.filePath("no/such/folder/out.txt");
    // A path inside a folder that does not exist fails, with a non-empty reason after the path.
    const Result<void> refused = ReminderList::writeExport(nowhere, {"x"});
    QVERIFY(!refused);
    const QString message = ReminderList::exportRefusedMessage(nowhere, refused.error());
    QVERIFY2(message.startsWith("Couldn't export reminders. Error: " + nowhere + ": ") &&
                 !refused.error().reason.isEmpty(),
             qPrintable(message));
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication; creating a widget here would abort the test.
QTEST_GUILESS_MAIN(TestReminderList)
#include "tst_reminder_list.moc"
