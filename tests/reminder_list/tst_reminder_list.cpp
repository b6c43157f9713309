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

class TestReminderList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadedRows_data();
    void loadedRows();
    void startSeesWhatIsStored_data();
    void startSeesWhatIsStored();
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

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<Peek> m_peek;
    std::unique_ptr<ReminderList> m_list;
};

void TestReminderList::init() {
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->createDatabase());
    QVERIFY(storeReminders(m_folder->dbFile(), {"alpha", "beta", "gamma", "delta"}));
    m_peek = std::make_unique<Peek>(m_folder->dbFile());
    m_list = std::make_unique<ReminderList>(m_folder->dbFile());
    QVERIFY(m_list->isOpen());
}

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
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (9, 'Nine')"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (ID, Reminder, OnOff, CategoryID, TheOrder) VALUES (21, 'c', 'on', 9, 2)"));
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
    QCOMPARE(m_list->selectedRow(), 0);

    QVERIFY(m_list->load(12345)); // no such category
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m_list->selectedRow(), -1);
}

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
    m_list->selectRow(2);
    if (!otherProgram.isEmpty())
        QVERIFY(m_peek->exec(otherProgram));

    QCOMPARE(int(m_list->reloadForStart(1)), check);
    QCOMPARE(texts(), shown);
    if (!shown.isEmpty())
        QCOMPARE(m_list->selectedRow(), 2);
}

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
        stored = m_list->storeText(1, before);
    } else if (what == "order") {
        QVERIFY(m_list->moveRow(1, 1));
        stored = m_list->saveOrder();
    } else {
        stored = m_list->deleteReminder(12);
    }

    QVERIFY(!*stored);
    QCOMPARE(int(stored->error().kind), int(Error::Kind::Refused));
    QCOMPARE(m_list->refusalMessage(stored->error()).value_or(QString()),
             "Couldn't save your change. Error: kept as it was");
    // Put back in the list at once, and read again once the caller is done.
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    QVERIFY(model->at(1).on);
    QTRY_COMPARE(reloaded.size(), 1);
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    QCOMPARE(model->at(m_list->selectedRow()).id, 12); // the same reminder stays selected
    QVERIFY(m_peek->exec("DROP TRIGGER Refuse"));
    QCOMPARE(m_peek->snapshot(), before);
}

void TestReminderList::lockedReadKeepsTheRowsAndRetries() {
    Connection::setBusyTimeoutMs(50);
    ReminderList list(m_folder->dbFile());
    QVERIFY(list.load(1));
    list.selectRow(2);
    QVERIFY(m_peek->exec("UPDATE Nag SET Reminder = 'GAMMA' WHERE ID = 13"));
    QVERIFY(m_peek->exec("BEGIN EXCLUSIVE"));

    QSignalSpy reloaded(&list, &ReminderList::reloaded);
    list.reloadKeepingSelection();
    QVERIFY(list.readProblem());
    QCOMPARE(list.model()->rowCount(), 4); // kept while the file cannot be read
    QCOMPARE(list.model()->at(2).text, "gamma");
    QVERIFY(m_peek->exec("COMMIT"));
    QTRY_COMPARE(reloaded.size(), 1);
    QCOMPARE(list.model()->at(2).text, "GAMMA");
    QCOMPARE(list.selectedRow(), 2);
}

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
    list.reloadKeepingSelection();
    QCOMPARE(list.model()->rowCount(), 4);
    QVERIFY(list.readProblem());
    QVERIFY2(list.readProblem()->reason.startsWith("database is locked"), qPrintable(list.readProblem()->reason));
    QVERIFY(m_peek->exec("UPDATE Nag SET Reminder = 'ALPHA' WHERE ID = 11"));
    QVERIFY(m_peek->exec("COMMIT"));
    QTRY_COMPARE(list.model()->at(0).text, "ALPHA"); // the retries, which do not wait either
    QVERIFY(!list.readProblem());
}

void TestReminderList::startUnderALockGoesOnWithTheListShown() {
    Connection::setBusyTimeoutMs(50);
    ReminderList list(m_folder->dbFile());
    QVERIFY(list.load(1));
    list.selectRow(1);
    QVERIFY(m_peek->exec("BEGIN EXCLUSIVE"));
    QCOMPARE(int(list.reloadForStart(1)), int(ReminderList::StartCheck::Ready));
    QVERIFY(list.readProblem());
    QVERIFY2(list.readProblem()->reason.startsWith("database is locked"), qPrintable(list.readProblem()->reason));
    QCOMPARE(list.model()->rowCount(), 4);
    QCOMPARE(list.selectedRow(), 1);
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
    QVERIFY(!*stored);
    QCOMPARE(int(stored->error().kind), int(Error::Kind::ReminderGone));
    QCOMPARE(m_list->refusalMessage(stored->error()).value_or(QString()),
             "Couldn't save your change. Error: the reminder no longer exists");
    QTRY_COMPARE(texts(), (QStringList{"alpha", "gamma", "delta"})); // what is stored
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE Reminder = 'orphan' OR ID = 12").toInt(), 0);
}

void TestReminderList::addToAVanishedCategory() {
    QVERIFY(m_list->load(1));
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
    const Result<ReminderList::Imported> imported = m_list->importFile(1, file);
    QVERIFY(!imported);
    QCOMPARE(int(imported.error().kind), int(Error::Kind::CategoryGone));
    QCOMPARE(ReminderList::importMessage(file, imported),
             "Couldn't import reminders. Error: the category no longer exists");
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag WHERE CategoryID = 1").toInt(), 4); // nothing added
}

void TestReminderList::replacedFileIsToldOnce() {
    QVERIFY(m_list->load(1));
    QVERIFY(QFile::remove(m_folder->dbFile()));
    VERIFY_OK(store::createDatabase(m_folder->dbFile()));
    ReminderModel* model = m_list->model();
    QStringList told;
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
    if (kind == "folder")
        QVERIFY(QDir().mkdir(name));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    QVERIFY(m_list->load(1));
    // Neither an import nor an export may wait on it or put a file in its place.
    const Result<ReminderList::Imported> imported = m_list->importFile(1, name);
    QCOMPARE(ReminderList::importMessage(name, imported),
             "Couldn't import reminders. Error: " + name + ": not a regular file");
    const Result<void> exported = ReminderList::writeExport(name, {"x"});
    QVERIFY(!exported);
    QCOMPARE(ReminderList::exportRefusedMessage(name, exported.error()),
             "Couldn't export reminders. Error: " + name + ": not a regular file");
    QCOMPARE(QFileInfo(name).isFile(), false);
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
}

void TestReminderList::addSelectsTheNewReminder() {
    QVERIFY(m_list->load(1));
    const Result<int> row = m_list->addReminder(1);
    QCOMPARE(row.valueOr(-1), 4);
    QCOMPARE(m_list->selectedRow(), 4);
    QCOMPARE(m_peek->rows("SELECT Reminder, OnOff, TheOrder FROM Nag WHERE ID = ?", {m_list->model()->at(4).id}),
             (QList<QVariantList>{{"Click here and type your reminder.", "on", 4}}));
}

void TestReminderList::deleteOfAReminderGoneMeanwhile() {
    QVERIFY(m_list->load(1));
    QVERIFY(m_peek->exec("DELETE FROM Nag WHERE ID = 12"));
    VERIFY_OK(m_list->deleteReminder(99)); // not listed: nothing to delete
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    // The others are numbered as listed; the one another program deleted stays deleted.
    QCOMPARE(m_peek->rows("SELECT ID, TheOrder FROM Nag ORDER BY TheOrder"),
             (QList<QVariantList>{{11, 0}, {13, 1}, {14, 2}}));
    VERIFY_OK(m_list->deleteReminder(13));
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "delta"}));
    QCOMPARE(m_peek->rows("SELECT ID, TheOrder FROM Nag ORDER BY TheOrder"), (QList<QVariantList>{{11, 0}, {14, 1}}));
}

void TestReminderList::moveKeepsTheReminderSelected() {
    QVERIFY(m_list->load(1));
    QVERIFY(!m_list->moveRow(0, -1)); // nowhere to go
    QVERIFY(!m_list->moveRow(3, 1));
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
        f.write("one\n\n  two  \r\nthree");
    }
    const Result<ReminderList::Imported> imported = m_list->importFile(1, file);
    VERIFY_OK(imported);
    QCOMPARE(ReminderList::importMessage(file, imported), "Imported 3 reminders.");
    QCOMPARE(imported->firstRow, 4);
    QCOMPARE(m_list->selectedRow(), 4);
    QCOMPARE(texts(), (QStringList{"alpha", "beta", "gamma", "delta", "one", "two", "three"}));

    const Result<ReminderList::Imported> missing = m_list->importFile(1, dir.filePath("none.txt"));
    QVERIFY(!missing);
    QCOMPARE(ReminderList::importMessage(dir.filePath("none.txt"), missing),
             "Couldn't import reminders. Error: " + dir.filePath("none.txt") + ": No such file or directory");
}

void TestReminderList::exportWritesOneLineEach() {
    QTemporaryDir dir;
    const QString file = dir.filePath("out.txt");
    QCOMPARE(m_list->exportTexts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    VERIFY_OK(ReminderList::writeExport(file, m_list->exportTexts()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("alpha\nbeta\ngamma\ndelta\n"));

    const QString nowhere = dir.filePath("no/such/folder/out.txt");
    const Result<void> refused = ReminderList::writeExport(nowhere, {"x"});
    QVERIFY(!refused);
    const QString message = ReminderList::exportRefusedMessage(nowhere, refused.error());
    QVERIFY2(message.startsWith("Couldn't export reminders. Error: " + nowhere + ": ") &&
                 !refused.error().reason.isEmpty(),
             qPrintable(message));
}

QTEST_GUILESS_MAIN(TestReminderList)
#include "tst_reminder_list.moc"
