// Exporting every reminder to a text file.
#include "app/App.h"
#include "categories/EditCategory.h"
#include "categories/NewCategory.h"
#include "main_window/Main.h"
#include "menus/EditBar.h"
#include "menus/MenuBar1.h"
#include "platform/Desktop.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "store/code.h"
#include "support/FakeSpeaker.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"
#include "windows/About.h"
#include "windows/Hint1.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace testsupport;

class TestExport : public testsupport::WindowTest {
    Q_OBJECT

private slots:
    void exportReminders();
    void exportReplacesAndFails();
    void exportNothing();
};

void TestExport::exportReminders() {
    // Empties the reminder table so the file holds only the three rows inserted below, in two
    // categories.
    QVERIFY(m_peek->exec("DELETE FROM Nag"));
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Second')"));
    // The doubled quote is SQL's escape, so the stored text is Two's rule with a single quote.
    QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('Two''s rule', 'on', 2, 0)"));
    QVERIFY(
        m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('One, off: ü', 'off', 1, 1)"));
    // An empty reminder in category 1 at order 0, which must still take a line of its own in the
    // file.
    QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('', 'on', 1, 0)"));
    start();
    OpenMain main(app());
    // Starts a cycle first, so the checks at the end show the export left the timer and the button
    // as they were.
    main.pbStart->click(); // the export leaves a running cycle alone
    const QString target = QDir(m_folder->path()).filePath("out.txt");
    FileDialog::setNextFileName(target);
    bar()->mExport->trigger();
    // The dialog was offered the program's name with a .txt ending as the file name.
    QCOMPARE(FileDialog::lastSuggestedName(), "Kestrelvane.txt");
    QVERIFY(MessageBox::shown().isEmpty());
    const QByteArray text = readFile(target);
    // Category 1's rows come first, its empty and its switched-off reminder in either order, so
    // both line arrangements are accepted; an off reminder is exported like an on one.
    QVERIFY(text.startsWith("One, off: \xc3\xbc\n\n") || text.startsWith("\nOne, off: \xc3\xbc\n"));
    QVERIFY(text.endsWith("Two's rule\n"));
    // Three reminders give exactly three line endings: one per reminder, none dropped for being
    // empty, none added at the end.
    QCOMPARE(text.count('\n'), 3);
    QVERIFY(main.NagTimer->isActive());
    QCOMPARE(main.pbStart->text(), "Stop");
}

void TestExport::exportReplacesAndFails() {
    start();
    OpenMain main(app());
    const QString target = QDir(m_folder->path()).filePath("existing.txt");
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A 5000-byte file, far longer than the export, so any leftover tail would show if the old
        // content were not replaced whole.
        f.write(QByteArray(5000, 'x'));
    }
    FileDialog::setNextFileName(target);
    choose(bar()->mExport);
    QCOMPARE(readFile(target), QByteArray("In a trending market, trade in the direction of the primary trend.\n"
                                          "Plan your trade. Trade your plan.\nNever short a dull market.\n"));

    // A path inside folders that do not exist, so opening it for writing fails.
    const QString unwritable = QDir(m_folder->path()).filePath("no/such/folder/out.txt");
    FileDialog::setNextFileName(unwritable);
    choose(bar()->mExport);
    QCOMPARE(MessageBox::shown().size(), 1);
    // The message names the path, then a colon and the reason.
    QVERIFY(MessageBox::shown().first().startsWith("Couldn't export reminders. Error: " + unwritable + ": "));
    QVERIFY(!QFile::exists(unwritable));

    // Cancelled: nothing happens.
    MessageBox::clearShown();
    choose(bar()->mExport);
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestExport::exportNothing() {
    QVERIFY(m_peek->exec("DELETE FROM Nag"));
    start();
    OpenMain main(app());
    FileDialog::setNextFileName(QDir(m_folder->path()).filePath("never.txt"));
    choose(bar()->mExport);
    QCOMPARE(MessageBox::shown(), QStringList{"No reminders to export."});
    QVERIFY(!QFile::exists(QDir(m_folder->path()).filePath("never.txt")));
    // Leaves no file name set for whatever opens the dialog next.
    FileDialog::setNextFileName(QString());
}

KESTRELVANE_TEST_MAIN(TestExport)
#include "tst_export.moc"
