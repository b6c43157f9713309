// Importing reminders from a text file into the selected category.
#include "app/App.h"
#include "main_window/Main.h"
#include "menus/MenuBar1.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "reminder_list/ReminderModel.h"
#include "reminder_list/ReminderText.h"
#include "support/FakeSpeaker.h"
#include "support/MainWindowFixture.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "support/WindowTest.h"

#include <memory>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

using namespace testsupport;

namespace {
// Every file written by writeFile gets this one name in the test's folder, so each call replaces
// the last.
const QString kPlaceholderFile = QStringLiteral("reminders.txt");
}

class TestImport : public testsupport::WindowTest {
    Q_OBJECT

private slots:
    void linesToReminders_data();
    void linesToReminders();
    void importAppendsToTheSelectedCategory();
    void refusedFiles_data();
    void refusedFiles();
    void nothingToImport_data();
    void nothingToImport();
    void roundTripWithExport();
    void refusedByTheDatabase();
    void enabling();

private:
    QString writeFile(const QByteArray& bytes);
    QStringList stored(int category);
};

QString TestImport::writeFile(const QByteArray& bytes) {
    const QString name = QDir(m_folder->path()).filePath(kPlaceholderFile);
    QFile f(name);
    // Truncate matters because the name is shared: a shorter file must not keep the end of a
    // longer one. A file that cannot be written stops the whole run.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the file to import");
    f.write(bytes);
    return name;
}

// A category's reminders as "text|on|order" in their stored order.
QStringList TestImport::stored(int category) {
    // Each entry has four fields, the last the Interval column, which reads as empty when it is
    // NULL, as in o|off|0|.
    QStringList rows;
    for (const QVariantList& r : m_peek->rows(
             "SELECT Reminder, OnOff, TheOrder, Interval FROM Nag WHERE CategoryID = ? ORDER BY TheOrder", {category}))
        rows << QStringLiteral("%1|%2|%3|%4").arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString());
    return rows;
}

void TestImport::linesToReminders_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("reminders");
    // Each row is raw file bytes and the reminders they must give: lines trimmed at both ends,
    // carriage returns dropped, blank and space-only lines skipped, inner text kept as it is, and
    // the bytes read as UTF-8.
    QTest::newRow("one per line") << QByteArray("Cut losses.\nLet profits run.\n")
                                  << QStringList{"Cut losses.", "Let profits run."};
    QTest::newRow("no final line ending") << QByteArray("Cut losses.") << QStringList{"Cut losses."};
    QTest::newRow("CRLF and surrounding spaces")
        << QByteArray("  Cut losses. \r\n\tLet profits run.\t\r\n") << QStringList{"Cut losses.", "Let profits run."};
    QTest::newRow("blank lines skipped") << QByteArray("\n\nA\n   \n\r\nB\n\n") << QStringList{"A", "B"};
    QTest::newRow("inner spaces and quotes kept")
        << QByteArray("It's  \"the\"  trend; -- ok\n") << QStringList{"It's  \"the\"  trend; -- ok"};
    QTest::newRow("UTF-8") << QByteArray("Größe \xe6\x97\xa5\xe6\x9c\xac\n") << QStringList{"Größe 日本"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void TestImport::linesToReminders() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, reminders);
    // Parses the bytes directly, without a window or a file, and the Result must be a success.
    const Result<QStringList> read = remindersFromText(bytes);
    VERIFY_OK(read);
    QCOMPARE(*read, reminders);
}

void TestImport::importAppendsToTheSelectedCategory() {
    // A second category with one switched-off reminder, to show an import touches only the
    // selected category.
    QVERIFY(m_peek->exec("INSERT INTO Category (ID, Name) VALUES (2, 'Other')"));
    QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES ('o', 'off', 2, 0)"));
    start();
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    main.pmCategory->setCurrentIndex(main.pmCategory->findText("Trading Reminders"));
    // Three reminders from one file: CRLF endings, a blank line, surrounding spaces and no final
    // line ending.
    FileDialog::setNextFileName(writeFile("First rule\r\n\r\n  Second rule  \r\nThird rule"));

    bar()->mImport->trigger();

    QCOMPARE(MessageBox::shown(), QStringList{"Imported 3 reminders."});
    // The imported rows are appended after the three already there, taking orders 3, 4 and 5,
    // switched on, with an Interval of 60 where the existing rows hold 0.
    QCOMPARE(stored(1), (QStringList{"In a trending market, trade in the direction of the primary trend.|on|0|0",
                                     "Plan your trade. Trade your plan.|on|1|0", "Never short a dull market.|on|2|0",
                                     "First rule|on|3|60", "Second rule|on|4|60", "Third rule|on|5|60"}));
    QCOMPARE(stored(2), QStringList{"o|off|0|"}); // another category is left alone
    // The list shows them, the first of them selected.
    QCOMPARE(main.texts().mid(3), (QStringList{"First rule", "Second rule", "Third rule"}));
    // The order column shows each TheOrder plus one, so 0 to 5 reads as 1 to 6.
    QCOMPARE(main.orderColumn(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // Row 3 is the first imported reminder, the first three rows being those already stored.
    QCOMPARE(main.selectedRow(), 3);
}

void TestImport::refusedFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("binary: NUL bytes") << "binary"
                                       << "the file is not UTF-8 text";
    QTest::newRow("invalid UTF-8") << "latin1"
                                   << "the file is not UTF-8 text";
    QTest::newRow("a folder") << "folder"
                              << "not a regular file";
    QTest::newRow("gone") << "missing"
                          << "No such file or directory";
}

void TestImport::refusedFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString name;
    if (kind == "binary")
        name = writeFile(QByteArray("Rule one\n\0\x01\x02 binary", 19));
    else if (kind == "latin1")
        name = writeFile("Gr\xf6\xdf"
                         "e\nPlan your trade.\n");
    else if (kind == "folder")
        name = m_folder->path();
    else
        name = QDir(m_folder->path()).filePath("no-such-file.txt");
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    const QStringList before = stored(1);
    FileDialog::setNextFileName(name);

    choose(bar()->mImport);

    QCOMPARE(MessageBox::shown().size(), 1);
    // Every refusal shares this form: the path and a colon before the reason.
    const QString prefix = "Couldn't import reminders. Error: " + name + ": ";
    QVERIFY2(MessageBox::shown().first().startsWith(prefix), qPrintable(MessageBox::shown().first()));
    QVERIFY(MessageBox::shown().first().size() > prefix.size()); // a reason is given
    if (!reason.isEmpty())
        QCOMPARE(MessageBox::shown().first(), prefix + reason);
    // A refused file changes neither the stored rows nor the three rows of the list.
    QCOMPARE(stored(1), before);
    QCOMPARE(main.NagModel->rowCount(), 3);
}

void TestImport::nothingToImport_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    // Only blank lines parse to no reminders, so this behaves like an empty file.
    QTest::newRow("blank lines only") << QByteArray("\n  \r\n\t\n");
}

void TestImport::nothingToImport() {
    QFETCH(QByteArray, bytes);
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    const QStringList before = stored(1);
    FileDialog::setNextFileName(writeFile(bytes));
    choose(bar()->mImport);
    QCOMPARE(MessageBox::shown(), QStringList{"No reminders to import."});
    QCOMPARE(stored(1), before);

    // Cancelled: nothing at all.
    MessageBox::clearShown();
    choose(bar()->mImport);
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(stored(1), before);
}

void TestImport::roundTripWithExport() {
    // Texts with quotes, an inner tab, SQL-like words and non-ASCII letters, each of which must
    // survive export and import unchanged.
    const QStringList texts{"It's \"quoted\"", "Größe 日本 -- ; DROP TABLE Nag;", "a\tb", "x"};
    QVERIFY(m_peek->exec("DELETE FROM Nag"));
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY(m_peek->exec("INSERT INTO Nag (Reminder, OnOff, CategoryID, TheOrder) VALUES (?, 'on', 1, ?)",
                             {texts[i], i}));
    OpenMain main(app());
    const QString exported = QDir(m_folder->path()).filePath("exported.txt");
    FileDialog::setNextFileName(exported);
    choose(bar()->mExport);
    QVERIFY(MessageBox::shown().isEmpty());
    QVERIFY(m_peek->exec("DELETE FROM Nag"));
    // Reloads the list from the now empty table, so the import starts from zero rows.
    main->showSavedCategory(1, false); // the list read again, now empty
    QCOMPARE(main.NagModel->rowCount(), 0);

    FileDialog::setNextFileName(exported);
    choose(bar()->mImport);

    QStringList back;
    for (const QVariantList& r : m_peek->rows("SELECT Reminder FROM Nag ORDER BY TheOrder"))
        back << r.first().toString();
    // The same texts come back in the same order, the inner tab included, since trimming only
    // takes space from the ends of a line.
    QCOMPARE(back, texts);
    QCOMPARE(main.texts(), texts);
}

void TestImport::refusedByTheDatabase() {
    OpenMain main(app());
    QVERIFY(main.waitForRenumbering());
    // The trigger aborts only the insert of two, the second line of the file.
    QVERIFY(m_peek->exec("CREATE TRIGGER Refuse BEFORE INSERT ON Nag WHEN new.Reminder = 'two' "
                         "BEGIN SELECT RAISE(ABORT, 'not this one'); END"));
    const QStringList before = stored(1);
    FileDialog::setNextFileName(writeFile("one\ntwo\nthree\n"));
    choose(bar()->mImport);
    // The message carries the database's own error text, not a path.
    QCOMPARE(MessageBox::shown(), QStringList{"Couldn't import reminders. Error: not this one"});
    QCOMPARE(stored(1), before); // all or nothing
    QCOMPARE(main.NagModel->rowCount(), 3);
}

void TestImport::enabling() {
    start();
    OpenMain main(app());
    // Emitting aboutToShow makes the File menu refresh whether Import is enabled.
    emit bar()->FileMenu->aboutToShow();
    QVERIFY(bar()->mImport->isEnabled());
    main.pbStart->click();
    emit bar()->FileMenu->aboutToShow();
    QVERIFY(!bar()->mImport->isEnabled());
    // Even if reached, a running cycle's list is not changed.
    FileDialog::setNextFileName(writeFile("during the run\n"));
    choose(bar()->mImport);
    // The import changed nothing: the default three reminders are still the only rows in the
    // table.
    QCOMPARE(m_peek->value("SELECT count(*) FROM Nag").toInt(), 3);
    main.pbStart->click();
    // With no category selected there is nowhere to import to, so Import stays off.
    main.pmCategory->setCurrentIndex(-1);
    emit bar()->FileMenu->aboutToShow();
    QVERIFY(!bar()->mImport->isEnabled());
    main.close();
    // After the main window is closed, Import is off as well.
    emit bar()->FileMenu->aboutToShow();
    QVERIFY(!bar()->mImport->isEnabled());
}

KESTRELVANE_TEST_MAIN(TestImport)
#include "tst_import.moc"
