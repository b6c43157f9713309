// The platform seams against hostile input: files to import or export that are no regular files or are too
// large, and texts from the data that look like markup in a message box.
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

namespace {

// Makes at `file` what a row names; false with the reason in why when this system does not let it be made.
bool make(const QString& kind, const QString& file, QString* why) {
    const QByteArray path = QFile::encodeName(file);
    if (kind == "nothing")
        return true;
    if (kind == "regular file" || kind == "link to a regular file") {
        QFile f(kind == "regular file" ? file : file + ".target");
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("Plan your trade.\n");
        f.close();
        return kind == "regular file" || QFile::link(f.fileName(), file);
    }
    if (kind == "folder")
        return QDir().mkdir(file);
    if (kind == "FIFO" || kind == "link to a FIFO") {
        const QByteArray fifo = kind == "FIFO" ? path : path + ".target";
        return ::mkfifo(fifo.constData(), 0600) == 0 && (kind == "FIFO" || QFile::link(QFile::decodeName(fifo), file));
    }
    if (kind == "device node") {
        // The null device under another name, as a planted one would be.
        if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            return true;
        *why = QStringLiteral("cannot make a device node here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return false;
}

// Runs readForImport on another thread and waits at most ten seconds for it: a read that blocked or never
// ended would otherwise hang the test instead of failing it.
std::optional<QByteArray> readWithTimeLimit(const QString& fileName, QString* error, bool* inTime) {
    struct Run {
        QSemaphore done;
        std::optional<QByteArray> bytes;
        QString error;
    };
    auto run = std::make_shared<Run>();
    std::thread([run, fileName] {
        run->bytes = TextFile::readForImport(fileName, &run->error);
        run->done.release();
    }).detach();
    *inTime = run->done.tryAcquire(1, 10'000);
    if (!*inTime)
        return std::nullopt;
    *error = run->error;
    return run->bytes;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void init();
    void importReadsOnlyRegularFiles_data();
    void importReadsOnlyRegularFiles();
    void importLimit_data();
    void importLimit();
    void exportTarget_data();
    void exportTarget();
    void messageBoxShowsPlainText_data();
    void messageBoxShowsPlainText();

private:
    QTemporaryDir m_dir;
};

void TestPlatform::init() {
    testsupport::resetSeams();
}

void TestPlatform::importReadsOnlyRegularFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name"); // a file of the system instead of one made here
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("regular file") << "regular file"
                                  << "" << QByteArray("Plan your trade.\n") << "";
    QTest::newRow("link to a regular file") << "link to a regular file"
                                            << "" << QByteArray("Plan your trade.\n") << "";
    // Opening a FIFO to read waits for a writer; no one ever writes.
    QTest::newRow("FIFO") << "FIFO"
                          << "" << QByteArray() << "not a regular file";
    QTest::newRow("link to a FIFO") << "link to a FIFO"
                                    << "" << QByteArray() << "not a regular file";
    // Never ends: read whole, it exhausts memory.
    QTest::newRow("/dev/zero") << ""
                               << "/dev/zero" << QByteArray() << "not a regular file";
    QTest::newRow("/dev/urandom") << ""
                                  << "/dev/urandom" << QByteArray() << "not a regular file";
    QTest::newRow("folder") << "folder"
                            << "" << QByteArray() << "not a regular file";
    QTest::newRow("missing") << "nothing"
                             << "" << QByteArray() << "No such file or directory";
}

void TestPlatform::importReadsOnlyRegularFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QString fileName = name;
    if (fileName.isEmpty()) {
        fileName = m_dir.filePath(QStringLiteral("import-") + QTest::currentDataTag());
        QString why;
        QVERIFY2(make(kind, fileName, &why), qPrintable(why));
    }

    QString said;
    bool inTime = false;
    const std::optional<QByteArray> read = readWithTimeLimit(fileName, &said, &inTime);

    QVERIFY2(inTime, "the read did not return within ten seconds");
    QCOMPARE(said, error);
    QCOMPARE(read.has_value(), error.isEmpty());
    QCOMPARE(read.value_or(QByteArray()), bytes);
}

void TestPlatform::importLimit_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the limit") << TextFile::kImportLimitBytes << true;
    QTest::newRow("one byte over") << TextFile::kImportLimitBytes + 1 << false;
    QTest::newRow("5 GB") << qint64(5) * 1024 * 1024 * 1024 << false;
}

void TestPlatform::importLimit() {
    QFETCH(qint64, size);
    QFETCH(bool, read);
    // Sparse: no disk space is used for it.
    const QString fileName = m_dir.filePath(QStringLiteral("big.txt"));
    QFile big(fileName);
    QVERIFY(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(big.resize(size));
    big.close();

    QString error;
    const std::optional<QByteArray> bytes = TextFile::readForImport(fileName, &error);

    QCOMPARE(bytes.has_value(), read);
    if (read)
        QCOMPARE(bytes->size(), size);
    else
        QCOMPARE(error, "the file is larger than 16 MB, the most that can be imported");
}

void TestPlatform::exportTarget_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("nothing there") << "nothing"
                                   << "";
    QTest::newRow("regular file") << "regular file"
                                  << "";
    QTest::newRow("link to a regular file") << "link to a regular file"
                                            << "";
    QTest::newRow("FIFO") << "FIFO"
                          << "not a regular file";
    QTest::newRow("link to a FIFO") << "link to a FIFO"
                                    << "not a regular file";
    QTest::newRow("device node") << "device node"
                                 << "not a regular file";
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
}

void TestPlatform::exportTarget() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    const QString fileName = m_dir.filePath(QStringLiteral("export-") + QTest::currentDataTag());
    QString why;
    if (!make(kind, fileName, &why)) {
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QFAIL("the export target could not be made");
    }
    QCOMPARE(TextFile::exportProblem(fileName), problem);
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
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown = label->text();
            format = label->textFormat();
        }
        box->button(question ? QMessageBox::No : QMessageBox::Ok)->click();
    });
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
