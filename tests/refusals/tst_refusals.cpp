// A hostile desktop: another program holding the database file, a read-only file, a full disk, very long
// texts, a list that changes under an open question. Nothing typed is cut, the list shows what is stored,
// and every failure says why.
#include "app/App.h"
#include "main_window/Main.h"
#include "menus/MenuBar1.h"
#include "platform/Desktop.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "reminder_list/ReminderModel.h"
#include "store/code.h"
#include "store/Connection.h"
#include "store/DatabaseFile.h"
#include "support/FakeSpeaker.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchMount.h"
#include "support/StartedProgram.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"
#include "windows/About.h"

#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace testsupport;

namespace {

// The tail of the reason expected when another connection holds the lock. Each expected message
// ends with it after an opening parenthesis and is compared with startsWith, so anything shown
// after this text goes unchecked.
const QString kLocked = QStringLiteral("another program is using the database file");

} // namespace

class TestRefusals : public testsupport::WindowTest {
    Q_OBJECT

public:
    // Seeds four reminders; the expected rows below assume they are stored as IDs 11 to 14 in this
    // order, so alpha is 11, beta 12, gamma 13 and delta 14.
    TestRefusals() : WindowTest({"alpha", "beta", "gamma", "delta"}) {}

private slots:
    void longTextIsNeverCut();
    void lockHeldByAnotherProgram_data();
    void lockHeldByAnotherProgram();
    void deleteWhileTheListChanges_data();
    void deleteWhileTheListChanges();
    void intervalThatCannotBeStoredIsToldOnce();
    void lostSettingsRowComesBack();
    void readOnlyDatabase();
    void exportOntoAFullDisk_data();
    void exportOntoAFullDisk();
    void windowGoesWithAnEditorOpen();
    void keysOnTheAboutLink();
    void categoryDeletedByAnotherProgram_data();
    void categoryDeletedByAnotherProgram();
};

// Both lengths are above 32,767, the default maximum length of a QLineEdit, so an editor keeping
// that default would cut them.
void TestRefusals::longTextIsNeverCut() {
    const QString stored = QString(40'000, QLatin1Char('s'));
    QVERIFY(m_peek->exec("UPDATE Nag SET Reminder = ? WHERE ID = 12", {stored}));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());

    // A long text opened in the editor and lengthened keeps every character.
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(1, 2));
    QVERIFY(openEditor());
    QCOMPARE(openEditor()->text().size(), stored.size());
    QTest::keyClick(openEditor(), Qt::Key_End);
    QTest::keyClicks(openEditor(), "!");
    QTest::keyClick(openEditor(), Qt::Key_Return);
    // Polled, since the store may happen after the key returns: 40,000 characters plus the typed
    // exclamation mark gives 40,001.
    QTRY_COMPARE(m_peek->value("SELECT length(Reminder) FROM Nag WHERE ID = 12").toInt(), 40'001);

    // A long text pasted over a short one.
    const QString pasted = QString(70'000, QLatin1Char('p'));
    // Row 2 is gamma, ID 13.
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(2, 2));
    QGuiApplication::clipboard()->setText(pasted);
    // The stored text must equal pasted exactly, so the paste has to replace all of gamma. This
    // relies on the editor opening with its whole text selected.
    QTest::keyClick(openEditor(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(openEditor(), Qt::Key_Return);
    QTRY_COMPARE(m_peek->value("SELECT Reminder FROM Nag WHERE ID = 13").toString(), pasted);
}

void TestRefusals::lockHeldByAnotherProgram_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    // The prefix shared by the four rows that change an existing reminder; adding has a message of
    // its own.
    const QString failed = QStringLiteral("Couldn't save your change. Error: database is locked (") + kLocked;
    QTest::newRow("switch") << "switch" << failed;
    QTest::newRow("text") << "text" << failed;
    QTest::newRow("move") << "move" << failed;
    QTest::newRow("delete") << "delete" << failed;
    QTest::newRow("add") << "add"
                         << "Someting went wrong. New reminder not added to database. Error: database is locked (" +
                                kLocked;
}

void TestRefusals::lockHeldByAnotherProgram() {
    QFETCH(QString, action);
    QFETCH(QString, message);
    // The other connection holds the lock for the whole action, so each write gives up after about
    // 100 ms instead of waiting out a longer timeout.
    Connection::setBusyTimeoutMs(100);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // The rows as shown before the lock, used below to check that the failed change leaves them as
    // they were.
    const QStringList stored = main.rows();
    Peek other(m_folder->dbFile());
    // Held until the COMMIT below; meanwhile the window can neither read nor write the file.
    QVERIFY(other.exec("BEGIN EXCLUSIVE"));

    QVERIFY(main.change(action));
    // Only the last message is checked, as the one the failed change showed; all messages are
    // printed if the check fails.
    QVERIFY2(MessageBox::shown().last().startsWith(message), qPrintable(MessageBox::shown().join('\n')));
    // While the file cannot be read, the list shows what is stored, as it knew it.
    QTest::qWait(0);
    QCOMPARE(main.rows(), stored);

    QVERIFY(other.exec("COMMIT"));
    // As soon as it can be read, the list shows what is stored.
    QTRY_COMPARE(main.texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));
    // Beta, ID 12, is still on with order 2, and the selection stays on row 1: none of the refused
    // changes shows once the file is read again.
    QTRY_COMPARE(main.rows().at(1), "on|2|beta|12");
    QCOMPARE(main.selectedRow(), 1);

    // Storing works again, and the order stays 0..n-1.
    MessageBox::clearShown();
    // In every row of the data, the refused change left four reminders, so a working add gives
    // five, numbered 0 to 4.
    main.pbAdd->click();
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(m_peek->rows("SELECT TheOrder FROM Nag ORDER BY TheOrder"),
             (QList<QVariantList>{{0}, {1}, {2}, {3}, {4}}));
}

void TestRefusals::deleteWhileTheListChanges_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("the reminder went") << "gone" << QStringList{"alpha", "gamma", "delta"};
    // The CASE below orders the reminders gamma, alpha, beta, delta; deleting beta then leaves
    // gamma, alpha, delta.
    QTest::newRow("the reminder moved") << "moved" << QStringList{"gamma", "alpha", "delta"};
}

void TestRefusals::deleteWhileTheListChanges() {
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, left);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    main.selectRow(1); // beta
    // The callback runs while the delete question is open, before the Yes answer reaches the
    // window.
    MessageBox::setNextAnswer(MessageBox::Yes, [&] {
        // Another program changes the category and the list is reloaded while the question is open.
        if (meanwhile == "gone")
            QVERIFY(m_peek->exec("DELETE FROM Nag WHERE ID = 12"));
        else
            QVERIFY(m_peek->exec("UPDATE Nag SET TheOrder = CASE ID WHEN 13 THEN 0 WHEN 11 THEN 1 WHEN 12 THEN 2 "
                                 "ELSE 3 END"));
        main->showSavedCategory(1, false); // as a category window that stored does
    });
    // The expected results show that the delete follows beta, ID 12, not row 1. In the moved case
    // row 1 is alpha after the reload, and alpha stays. In the gone case nothing more is deleted.
    main.pbDelete->click();
    QCOMPARE(m_peek->rows("SELECT Reminder FROM Nag ORDER BY TheOrder").size(), left.size());
    QStringList stored;
    for (const QVariantList& row : m_peek->rows("SELECT Reminder FROM Nag ORDER BY TheOrder"))
        stored << row.first().toString();
    QCOMPARE(stored, left);
    QCOMPARE(main.texts(), left);
    // Either way, the three that remain are stored with orders 0 to 2.
    QCOMPARE(m_peek->rows("SELECT TheOrder FROM Nag ORDER BY TheOrder"), (QList<QVariantList>{{0}, {1}, {2}}));
}

// A trigger makes every Settings update fail. Typing three digits must give exactly one message.
// Once the trigger is dropped, the backspace leaves 12 in the field, which is stored without a
// second message.
void TestRefusals::intervalThatCannotBeStoredIsToldOnce() {
    OpenMain main(app());
    QVERIFY(m_peek->exec("CREATE TRIGGER Refuse BEFORE UPDATE ON Settings "
                         "BEGIN SELECT RAISE(ABORT, 'settings are kept'); END"));
    main.tfSeconds->selectAll();
    QTest::keyClicks(main.tfSeconds, "123");
    QCOMPARE(MessageBox::shown(), QStringList{"Couldn't save your change. Error: settings are kept"});
    QVERIFY(m_peek->exec("DROP TRIGGER Refuse"));
    QTest::keyClick(main.tfSeconds, Qt::Key_Backspace);
    QCOMPARE(m_peek->value("SELECT Seconds FROM Settings").toInt(), 12);
    QCOMPARE(MessageBox::shown().size(), 1);
}

void TestRefusals::lostSettingsRowComesBack() {
    OpenMain main(app());
    // With the Settings row gone, typing must recreate it, with ID 1, the window geometry values
    // below and the new seconds, and show no message.
    QVERIFY(m_peek->exec("DELETE FROM Settings"));
    main.tfSeconds->selectAll();
    QTest::keyClicks(main.tfSeconds, "45");
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(m_peek->rows("SELECT ID, MainTop, MainLeft, MainHeight, MainWidth, Seconds FROM Settings"),
             (QList<QVariantList>{{1, 100, 100, 600, 915, 45}}));
}

// Needs a scratch mount that can be made read-only; the test is skipped where none can be mounted.
void TestRefusals::readOnlyDatabase() {
    ScratchMount mount;
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.why()));
    // Orders 0 to 3 that already match the IDs leave the renumbering at start nothing to write, so
    // the only message expected is the read-only one.
    QVERIFY(m_peek->exec("UPDATE Nag SET TheOrder = ID - 11"));
    // Dropped so no test connection touches the copied file, which is compared byte for byte at
    // the end.
    m_peek.reset();
    const QString file = mount.filePath("Kestrelvane.sqlite");
    QVERIFY(QFile::copy(m_folder->dbFile(), file));
    QVERIFY(mount.setReadOnly(true));
    const QByteArray before = readFile(file);
    // Points the program at the mount, so startProgram opens the read-only copy.
    ProgramFolder::set(mount.path());

    const StartedProgram run = startProgram();
    QVERIFY(run.main());
    OpenMain main(*run.app);
    QVERIFY(main.waitForRenumbering());
    // Said once, in plain words, and nothing else: the renumbering of a sound list writes nothing.
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::shown().first().contains("read-only"), qPrintable(MessageBox::shown().first()));
    QCOMPARE(main.texts(), (QStringList{"alpha", "beta", "gamma", "delta"}));

    // Reading and speaking go on.
    main.pbStart->click();
    QCOMPARE(m_speaker->spoken, QStringList{"alpha"});
    main.pbStart->click();

    // A change is refused with the database's reason, and the list shows what is stored.
    MessageBox::clearShown();
    // Column 0 of row 0 holds alpha's switch. The click tries to store a change, which the
    // database refuses.
    QTest::mouseClick(main.NagList->viewport(), Qt::LeftButton, {}, main.cellCenter(0, 0));
    QCOMPARE(MessageBox::shown(),
             QStringList{"Couldn't save your change. Error: attempt to write a readonly database"});
    // Polled because the list is read again after the refusal; alpha must still show as on.
    QTRY_COMPARE(main.rows().first(), "on|1|alpha|11");
    main.close();
    QCOMPARE(readFile(file), before);
}

void TestRefusals::exportOntoAFullDisk_data() {
    QTest::addColumn<int>("reminders");
    QTest::newRow("small export") << 4;
    QTest::newRow("larger than the space left") << 5000;
}

void TestRefusals::exportOntoAFullDisk() {
    QFETCH(int, reminders);
    // A 256 KiB mount, filled before the export so every write fails for lack of space.
    ScratchMount mount(256 * 1024);
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.why()));
    // Adds reminders numbered from 5 up to the given count. With 4, the seed 5 is already past the
    // limit, so one row is added, five in all. With 5000, 4,996 are added, 5,000 in all.
    QVERIFY(m_peek->exec("WITH RECURSIVE n(i) AS (SELECT 5 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) "
                         "SELECT 'An exported reminder, number ' || i, 'on', 1, i FROM n",
                         {reminders}));
    const QString target = mount.filePath("Kestrelvane.txt");
    {
        // An earlier export at the target, which the failed export must leave as it was.
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier export\n");
    }
    QVERIFY(mount.fill());
    OpenMain main(app());
    FileDialog::setNextFileName(target);
    choose(bar()->mExport);
    // Exactly one message, starting with the file name and ending with the system's reason.
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::shown().first().startsWith("Couldn't export reminders. Error: " + target + ": "),
             qPrintable(MessageBox::shown().first()));
    QVERIFY2(MessageBox::shown().first().endsWith("No space left on device"), qPrintable(MessageBox::shown().first()));
    QCOMPARE(readFile(target), QByteArray("the earlier export\n"));
}

void TestRefusals::windowGoesWithAnEditorOpen() {
    // Built directly rather than through OpenMain, so it can be deleted with the editor still
    // open.
    auto* main = new Main(m_folder->context(), *bar());
    main->Event_Open();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto* list = main->findChild<QTableView*>("NagList");
    auto* model = main->findChild<ReminderModel*>("NagModel");
    // Row 1 is beta, ID 12. The edit is started through the view, so the typed text exists only in
    // the editor when the window goes.
    list->setCurrentIndex(model->index(1, ReminderModel::TextColumn));
    list->edit(model->index(1, ReminderModel::TextColumn));
    QTRY_VERIFY(openEditor());
    QTest::keyClicks(openEditor(), "typed");
    delete main; // without closing it: nothing may reach the store it has let go of
    QCOMPARE(m_peek->value("SELECT Reminder FROM Nag WHERE ID = 12").toString(), "beta");
}

void TestRefusals::keysOnTheAboutLink() {
    // The key press and the click together must lead to exactly one call recorded by
    // Desktop::opened().
    About* about = app().openAbout();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(label(about, "StaticText2"), &press);
    QTest::mouseClick(label(about, "StaticText2"), Qt::LeftButton);
    QCOMPARE(Desktop::opened().size(), 1);
}

void TestRefusals::categoryDeletedByAnotherProgram_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("add") << "add"
                         << "Someting went wrong. New reminder not added to database. Error: the category no longer "
                            "exists";
    QTest::newRow("import") << "import"
                            << "Couldn't import reminders. Error: the category no longer exists";
}

void TestRefusals::categoryDeletedByAnotherProgram() {
    QFETCH(QString, action);
    QFETCH(QString, message);
    // A second category, Zulu, with one reminder, so the window has a category to show once
    // category 1 is gone.
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Zulu')"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (ID, Reminder, OnOff, CategoryID, TheOrder) VALUES (21, 'z', 'on', 2, 0)"));
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    QCOMPARE(main.pmCategory->currentText(), "Trading Reminders");
    // Deleted after the window opened, so the window still shows category 1 when the action runs.
    QVERIFY(m_peek->exec("DELETE FROM Category WHERE ID = 1"));
    // A snapshot of the whole store, used to check that the failed action wrote nothing.
    const QString before = m_peek->snapshot();

    if (action == "add") {
        main.pbAdd->click();
    } else {
        // A one-line file to import, placed in the test folder.
        const QString file = QDir(m_folder->path()).filePath("rules.txt");
        QFile rules(file);
        QVERIFY(rules.open(QIODevice::WriteOnly));
        rules.write("one\n");
        rules.close();
        FileDialog::setNextFileName(file);
        QVERIFY(choose(bar()->mImport));
    }

    QCOMPARE(MessageBox::shown(), QStringList{message});
    QCOMPARE(m_peek->snapshot(), before); // nothing stored under the deleted category
    // What is stored is shown: the selector without the deleted category, the list the one it now selects.
    QCOMPARE(categoryNames(main.window), QStringList{"Zulu"});
    QCOMPARE(main.texts(), QStringList{"z"});
}

KESTRELVANE_TEST_MAIN(TestRefusals)
#include "tst_refusals.moc"
