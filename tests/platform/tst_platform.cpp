// Message boxes against texts from the data that look like markup: shown as plain text, never as a live
// link or an image.
#include "platform/MessageBox.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void init();
    void messageBoxShowsPlainText_data();
    void messageBoxShowsPlainText();
};

void TestPlatform::init() {
    testsupport::resetSeams();
}

void TestPlatform::messageBoxShowsPlainText_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    QTest::newRow("a category name with a link, in a question")
        << true << "Delete the category <a href=\"https://example.invalid/\">Trading</a> and all of its reminders?";
    QTest::newRow("a reminder with a heading and an image")
        << false << "<h1>HUGE</h1><img src=\"file:///etc/hostname\">";
}

void TestPlatform::messageBoxShowsPlainText() {
    QFETCH(bool, question);
    QFETCH(QString, text);
    // Left to the box's own judgement (Qt::AutoText), this text would be shown as rich text.
    QVERIFY(Qt::mightBeRichText(text));

    // A real box this once.
    MessageBox::setScripted(false);
    QString shown;
    int format = -1;
    // Looks for the box until it is up; one that never closes is closed after a while, failing the test below
    // instead of hanging it.
    QTimer watch;
    QDeadlineTimer deadline(5000);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (deadline.hasExpired() && QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
            return;
        }
        watch.stop();
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown = label->text();
            format = label->textFormat();
        }
        box->button(question ? QMessageBox::No : QMessageBox::Ok)->click();
    });
    watch.start(10);
    if (question)
        QCOMPARE(MessageBox::question(nullptr, text), MessageBox::No);
    else
        MessageBox::information(nullptr, text);
    MessageBox::setScripted(true);

    QCOMPARE(shown, text);
    QCOMPARE(format, int(Qt::PlainText));
}

KESTRELVANE_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
