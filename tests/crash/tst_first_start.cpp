// A first start killed while it makes the database: first_start makes databases one after another and is killed
// with SIGKILL at random moments. Every database it reported made must be whole, the one under way must be
// either whole or absent (never a half-made file that every later start refuses), and the next start must make
// it and clear what the killed one left behind.
//
// The moments come from a seed, printed at the start; KESTRELVANE_CRASH_SEED=<seed> replays the same plan.
#include "store/DatabaseFile.h"
#include "support/TestDatabase.h"
#include "support/TestMain.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

using testsupport::Peek;

namespace {

constexpr int kRounds = 12;

QString databaseIn(const QDir& folder, int n) {
    return QDir(folder.filePath(QString::number(n))).filePath(QString::fromLatin1(store::kDatabaseFileName));
}

// Whole: the schema and every seed row, as the program reads them.
bool isWhole(const QString& file) {
    if (!store::checkUsable(file))
        return false;
    Peek peek(file);
    return peek.value("SELECT count(*) FROM Nag").toInt() == 3 && peek.value("SELECT count(*) FROM Settings") == 1 &&
           peek.value("SELECT count(*) FROM Category") == 1;
}

QStringList temporaryFiles(const QString& file) {
    const QFileInfo info(file);
    return info.dir().entryList({info.fileName() + QString::fromLatin1(store::kTemporaryFileEnding) + "*"},
                                QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestFirstStart : public QObject {
    Q_OBJECT

private slots:
    void killedWhileMakingTheDatabase();
};

void TestFirstStart::killedWhileMakingTheDatabase() {
    bool given = false;
    quint32 seed = qEnvironmentVariable("KESTRELVANE_CRASH_SEED").toUInt(&given);
    if (!given)
        seed = QRandomGenerator::system()->generate();
    QRandomGenerator random(seed);
    qInfo("seed %u (replay with KESTRELVANE_CRASH_SEED=%u)", seed, seed);

    int leftovers = 0; // kills that struck after the temporary file was made
    int madeInAll = 0;
    for (int round = 1; round <= kRounds; ++round) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir folder(dir.path());
        QProcess maker;
        maker.start(QStringLiteral(KESTRELVANE_FIRST_START), {dir.path()});
        QVERIFY2(maker.waitForStarted(), qPrintable(maker.errorString()));
        QVERIFY(maker.waitForReadyRead(10'000));
        QThread::usleep(random.bounded(1'000, 60'000));
        maker.kill();
        QVERIFY(maker.waitForFinished(10'000));
        QCOMPARE(maker.exitStatus(), QProcess::CrashExit);
        // Its own failures only: Qt may add notices of its own there (Qt 6.8 on a locale that is not UTF-8).
        const QByteArray said = maker.readAllStandardError();
        QVERIFY2(!said.startsWith("first_start: ") && !said.contains("\nfirst_start: "),
                 qPrintable("the maker failed before it was killed: " + QString::fromLocal8Bit(said)));

        int begun = -1;
        QSet<int> made;
        for (const QByteArray& line : maker.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 2 && words[0] == "doing")
                begun = words[1].toInt();
            else if (words.size() == 2 && words[0] == "made")
                made.insert(words[1].toInt());
        }
        QVERIFY(begun >= 0);
        madeInAll += made.size();
        for (int n : made)
            QVERIFY2(isWhole(databaseIn(folder, n)),
                     qPrintable(QStringLiteral("round %1: database %2").arg(round).arg(n)));

        // The one under way when the kill came, and any the output did not report yet.
        for (int n = begun; QDir(folder.filePath(QString::number(n))).exists(); ++n) {
            if (made.contains(n))
                continue;
            const QString file = databaseIn(folder, n);
            const bool absent = store::needsCreating(file);
            QVERIFY2(absent || isWhole(file),
                     qPrintable(QStringLiteral("round %1 left database %2 half made").arg(round).arg(n)));
            if (!temporaryFiles(file).isEmpty())
                ++leftovers;
            // The next start.
            if (absent)
                VERIFY_OK(store::createDatabase(file));
            QVERIFY(isWhole(file));
            QCOMPARE(temporaryFiles(file), QStringList());
        }
    }
    qInfo("%d kills, %d of them after a temporary file was made; %d databases made whole before a kill", kRounds,
          leftovers, madeInAll);
    // Otherwise every kill struck outside the making, and the test showed nothing.
    QVERIFY2(leftovers > 0, "no kill struck while a database was being made");
}

KESTRELVANE_TEST_MAIN(TestFirstStart)
#include "tst_first_start.moc"
