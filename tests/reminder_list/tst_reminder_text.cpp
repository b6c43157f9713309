// The line rules of an imported file that the import's own tests do not reach: every kind of line ending and
// the longest line taken.
#include "reminder_list/ReminderText.h"

#include <QTest>

class TestReminderText : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

void TestReminderText::lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("reminders");
    QTest::addColumn<QString>("error");
    const QStringList two{"Cut losses.", "Let profits run."};
    QTest::newRow("LF") << QByteArray("Cut losses.\nLet profits run.\n") << two << "";
    QTest::newRow("CRLF") << QByteArray("Cut losses.\r\nLet profits run.\r\n") << two << "";
    // An old Mac file: one reminder per line, not one holding them all.
    QTest::newRow("CR only") << QByteArray("Cut losses.\rLet profits run.\r") << two << "";
    QTest::newRow("mixed, blank lines between") << QByteArray("Cut losses.\r\r\n\n\rLet profits run.") << two << "";
    const QByteArray longest(kReminderLineLimit, 'x');
    QTest::newRow("line at the limit") << QByteArray("a\n" + longest + "\r\n")
                                       << QStringList{"a", QString::fromLatin1(longest)} << "";
    // Line 3: CRLF counts as one line ending, CR alone as one too.
    QTest::newRow("line over the limit") << QByteArray("a\r\nb\r" + longest + "y\n") << QStringList{}
                                         << "line 3 is longer than 10000 characters, the most a reminder may have";
    QTest::newRow("NUL byte") << QByteArray("a\0b", 3) << QStringList{} << "the file is not UTF-8 text";
    QTest::newRow("invalid UTF-8") << QByteArray("a\xff\n") << QStringList{} << "the file is not UTF-8 text";
}

void TestReminderText::lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, reminders);
    QFETCH(QString, error);
    QString said;
    const std::optional<QStringList> read = remindersFromText(bytes, &said);
    QCOMPARE(said, error);
    QCOMPARE(read, error.isEmpty() ? std::optional<QStringList>(reminders) : std::nullopt);
}

QTEST_GUILESS_MAIN(TestReminderText)
#include "tst_reminder_text.moc"
