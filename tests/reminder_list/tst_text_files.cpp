// The files an import reads and an export writes, against hostile input: files that are no regular files
// (a FIFO, a device, a folder) or too large, and the line rules of an imported text: every kind of line ending
// and the longest line taken.
#include "reminder_list/ReminderText.h"
#include "reminder_list/TextFile.h"
#include "support/ResultChecks.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

namespace {

using testsupport::failureReason;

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
// ended would otherwise hang the test instead of failing it. Nothing when it did not return in time.
std::optional<Result<QByteArray>> readWithTimeLimit(const QString& fileName) {
    struct Run {
        QSemaphore done;
        std::optional<Result<QByteArray>> read;
    };
    auto run = std::make_shared<Run>();
    std::thread([run, fileName] {
        run->read = TextFile::readForImport(fileName);
        run->done.release();
    }).detach();
    if (!run->done.tryAcquire(1, 10'000))
        return std::nullopt;
    return run->read;
}

} // namespace

class TestTextFiles : public QObject {
    Q_OBJECT

private slots:
    void importReadsOnlyRegularFiles_data();
    void importReadsOnlyRegularFiles();
    void importLimit_data();
    void importLimit();
    void exportTarget_data();
    void exportTarget();
    void lines_data();
    void lines();

private:
    QTemporaryDir m_dir;
};

void TestTextFiles::importReadsOnlyRegularFiles_data() {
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

void TestTextFiles::importReadsOnlyRegularFiles() {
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

    const std::optional<Result<QByteArray>> read = readWithTimeLimit(fileName);

    QVERIFY2(read, "the read did not return within ten seconds");
    QCOMPARE(failureReason(*read), error);
    QCOMPARE(bool(*read), error.isEmpty());
    QCOMPARE(read->valueOr({}), bytes);
}

void TestTextFiles::importLimit_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the limit") << TextFile::kImportLimitBytes << true;
    QTest::newRow("one byte over") << TextFile::kImportLimitBytes + 1 << false;
    QTest::newRow("5 GB") << qint64(5) * 1024 * 1024 * 1024 << false;
}

void TestTextFiles::importLimit() {
    QFETCH(qint64, size);
    QFETCH(bool, read);
    // Sparse: no disk space is used for it.
    const QString fileName = m_dir.filePath(QStringLiteral("big.txt"));
    QFile big(fileName);
    QVERIFY(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(big.resize(size));
    big.close();

    const Result<QByteArray> bytes = TextFile::readForImport(fileName);

    QCOMPARE(bool(bytes), read);
    if (read)
        QCOMPARE(bytes->size(), size);
    else
        QCOMPARE(bytes.error().reason, "the file is larger than 16 MB, the most that can be imported");
}

void TestTextFiles::exportTarget_data() {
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

void TestTextFiles::exportTarget() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    const QString fileName = m_dir.filePath(QStringLiteral("export-") + QTest::currentDataTag());
    QString why;
    if (!make(kind, fileName, &why)) {
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QFAIL("the export target could not be made");
    }
    QCOMPARE(failureReason(TextFile::checkExportTarget(fileName)), problem);
}

void TestTextFiles::lines_data() {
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

void TestTextFiles::lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, reminders);
    QFETCH(QString, error);
    const Result<QStringList> read = remindersFromText(bytes);
    QCOMPARE(failureReason(read), error);
    QCOMPARE(read.valueOr({}), reminders);
}

QTEST_GUILESS_MAIN(TestTextFiles)
#include "tst_text_files.moc"
