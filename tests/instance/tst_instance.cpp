// One running copy per database file, seen from outside: the built program started as a user or a desktop menu
// would start it. And the command line, which answers before anything else starts.
#include "app/App.h"
#include "app/SingleInstance.h"
#include "main_window/Main.h"
#include "platform/MessageBox.h"
#include "support/ScratchMount.h"
#include "support/StartedProgram.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"
#include "support/TestMain.h"
#include "windows/About.h"

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <sys/file.h>
#include <unistd.h>

using testsupport::readFile;
using testsupport::TestFolder;

namespace {
constexpr int kStartMs = 15000;
const QString kKeeps = QStringLiteral("this copy keeps");
const QString kBroughtForward = QStringLiteral("another start brought the main window forward; visible: true");

// A folder with a copy of the built program in it, as a copy that carries its data with it: its database is
// made beside it.
class ProgramCopy {
public:
    ProgramCopy() {
        if (!QFile::copy(QStringLiteral(KESTRELVANE_PROGRAM), program()))
            qWarning("the program could not be copied into %s", qPrintable(m_dir.path()));
    }
    Q_DISABLE_COPY_MOVE(ProgramCopy)

    QString program() const { return m_dir.filePath(QStringLiteral("kestrelvane")); }
    QString dbFile() const { return m_dir.filePath(QStringLiteral("Kestrelvane.sqlite")); }
    QString lockFile() const { return dbFile() + QStringLiteral(".lock"); }
    // Everything in the folder but the program itself.
    QStringList madeFiles() const {
        QStringList names = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("kestrelvane"));
        return names;
    }

private:
    QTemporaryDir m_dir;
};

// One run of the program; its standard error is collected as it comes, and the run is ended with the test.
class Run {
public:
    Run(const ProgramCopy& copy, const QStringList& arguments = {},
        const QProcessEnvironment& environment = Run::environment()) {
        m_process.setProgram(copy.program());
        m_process.setArguments(arguments);
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this] { m_err += QString::fromLocal8Bit(m_process.readAllStandardError()); });
        m_process.start();
    }
    ~Run() {
        m_process.kill();
        m_process.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(Run)

    // What a start from a desktop session without a session bus sees, with the program telling what it does
    // for other starts.
    static QProcessEnvironment environment() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kestrelvane.instance.info=true"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return env;
    }

    // True once the run has written `text` to its standard error.
    bool said(const QString& text) {
        m_err += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_err.contains(text);
    }
    bool waitToSay(const QString& text) {
        (void)QTest::qWaitFor([&] { return said(text) || m_process.state() == QProcess::NotRunning; }, kStartMs);
        return said(text);
    }
    // The exit status once the run ended by itself within `ms`; -1 when it is still running or crashed.
    int exitCode(int ms = kStartMs) {
        if (!m_process.waitForFinished(ms) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    void killHard() {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
    }
    QString err() const { return m_err; }
    QByteArray out() { return m_process.readAllStandardOutput(); }

private:
    QProcess m_process;
    QString m_err;
};

// Sends a request as a later start does and waits for the answer; empty when the connection was dropped.
QByteArray ask(const QString& databaseFile, const QByteArray& line) {
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::serverName(databaseFile));
    if (!socket.waitForConnected(1000))
        return "not connected";
    socket.write(line);
    QByteArray answer;
    (void)QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return answer.endsWith('\n') || socket.state() == QLocalSocket::UnconnectedState;
        },
        5000);
    return answer;
}
} // namespace

class TestInstance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondStartHandsOver_data();
    void secondStartHandsOver();
    void killedCopyLeavesNothingThatBlocks();
    void copiesOnOtherDatabasesRunSideBySide();
    void lockHoldsWhereverTheFileIs_data();
    void lockHoldsWhereverTheFileIs();
    void switchesAnswerWithoutWindowOrDatabase_data();
    void switchesAnswerWithoutWindowOrDatabase();

    void requestBringsTheMainWindowBack_data();
    void requestBringsTheMainWindowBack();
    void requestThatIsNotOneIsDropped();
    void holderThatNeverAnswersIsReported();
};

void TestInstance::init() {
    testsupport::resetSeams();
}

void TestInstance::cleanup() {
    testsupport::closeAll();
}

void TestInstance::secondStartHandsOver_data() {
    QTest::addColumn<QString>("sessionBus");
    QTest::newRow("no session bus") << QString();
    QTest::newRow("a session bus that cannot be reached") << QStringLiteral("unix:path=/nonexistent/bus");
}

void TestInstance::secondStartHandsOver() {
    QFETCH(QString, sessionBus);
    QProcessEnvironment env = Run::environment();
    if (!sessionBus.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus);
    ProgramCopy copy;
    Run first(copy, {}, env);
    QVERIFY2(first.waitToSay(kKeeps), qPrintable(first.err()));
    // A start while the first is still starting waits for its window.
    Run second(copy, {}, env);
    QCOMPARE(second.exitCode(5000), 0);
    QVERIFY2(first.waitToSay(kBroughtForward), qPrintable(first.err()));
    QVERIFY(!second.said(kKeeps));

    const QByteArray stored = readFile(copy.dbFile());
    QVERIFY(!stored.isEmpty());
    Run third(copy, {}, env);
    QCOMPARE(third.exitCode(5000), 0);
    QTRY_COMPARE(first.err().count(kBroughtForward), 2);
    QVERIFY(first.isRunning());
    QCOMPARE(readFile(copy.dbFile()), stored);
    QCOMPARE(copy.madeFiles(), QStringList({"Kestrelvane.sqlite", "Kestrelvane.sqlite.lock"}));
}

void TestInstance::killedCopyLeavesNothingThatBlocks() {
    ProgramCopy copy;
    {
        Run killed(copy);
        QVERIFY2(killed.waitToSay(kKeeps), qPrintable(killed.err()));
        // Once it has brought its window forward for another start, it is past making its database.
        Run other(copy);
        QCOMPARE(other.exitCode(5000), 0);
        QVERIFY2(killed.waitToSay(kBroughtForward), qPrintable(killed.err()));
        killed.killHard();
    }
    // What the killed copy left: its lock file and its socket.
    QVERIFY(QFile::exists(copy.lockFile()));
    QVERIFY(QFileInfo::exists(SingleInstance::serverName(copy.dbFile())));

    Run next(copy);
    QVERIFY2(next.waitToSay(kKeeps), qPrintable(next.err()));
    Run later(copy);
    QCOMPARE(later.exitCode(5000), 0);
    QVERIFY2(next.waitToSay(kBroughtForward), qPrintable(next.err()));
}

void TestInstance::copiesOnOtherDatabasesRunSideBySide() {
    ProgramCopy one;
    ProgramCopy other;
    Run first(one);
    Run second(other);
    QVERIFY2(first.waitToSay(kKeeps), qPrintable(first.err()));
    QVERIFY2(second.waitToSay(kKeeps), qPrintable(second.err()));

    Run third(other);
    QCOMPARE(third.exitCode(5000), 0);
    QVERIFY2(second.waitToSay(kBroughtForward), qPrintable(second.err()));
    QVERIFY(first.isRunning());
    QVERIFY(second.isRunning());
    QVERIFY(!first.said(kBroughtForward));
}

void TestInstance::lockHoldsWhereverTheFileIs_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("a folder that takes files") << false;
    QTest::newRow("a read-only folder") << true;
}

void TestInstance::lockHoldsWhereverTheFileIs() {
    QFETCH(bool, readOnly);
    testsupport::ScratchMount mount;
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.why()));
    const QString file = mount.filePath(QStringLiteral("Kestrelvane.sqlite"));
    QVERIFY(mount.setReadOnly(readOnly));
    using namespace std::chrono_literals;
    {
        SingleInstance holder;
        QCOMPARE(holder.claim(file, {}), SingleInstance::Claim::Kept);
        QCOMPARE(QFile::exists(file + ".lock"), !readOnly);
        // Nobody answers here: the holder's socket is served by this very thread, which is waiting.
        SingleInstance later;
        QCOMPARE(later.claim(file, {}, 300ms), SingleInstance::Claim::NoAnswer);
        QCOMPARE(later.file(), QString());
    }
    // A copy that ends leaves nothing behind.
    QVERIFY(!QFile::exists(file + ".lock"));
    QVERIFY(!QFileInfo::exists(SingleInstance::serverName(file)));
    SingleInstance next;
    QCOMPARE(next.claim(file, {}, 300ms), SingleInstance::Claim::Kept);
}

void TestInstance::switchesAnswerWithoutWindowOrDatabase_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // The help is checked for its first line and its two switches.
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString version = QStringLiteral("Kestrelvane " KESTRELVANE_VERSION "\n");
    const QString usage = QStringLiteral("Usage: kestrelvane [--help | --version]\n");
    const auto unknown = [&](const QString& argument) {
        return QStringLiteral("kestrelvane: unknown argument '%1'\n").arg(argument) + usage;
    };
    QTest::newRow("version") << QStringList{"--version"} << 0 << false << version << QString();
    QTest::newRow("help") << QStringList{"--help"} << 0 << true << usage << QString();
    QTest::newRow("the first switch answers")
        << QStringList{"--version", "--help"} << 0 << false << version << QString();
    QTest::newRow("unknown switch") << QStringList{"--verbose"} << 2 << false << QString() << unknown("--verbose");
    QTest::newRow("short form") << QStringList{"-h"} << 2 << false << QString() << unknown("-h");
    QTest::newRow("a file") << QStringList{"Kestrelvane.sqlite"} << 2 << false << QString()
                            << unknown("Kestrelvane.sqlite");
    QTest::newRow("toolkit's own switch")
        << QStringList{"-platform", "offscreen"} << 2 << false << QString() << unknown("-platform");
    QTest::newRow("empty") << QStringList{""} << 2 << false << QString() << unknown("");
    QTest::newRow("unknown beside a known one")
        << QStringList{"--help", "--hepl"} << 2 << false << QString() << unknown("--hepl");
}

void TestInstance::switchesAnswerWithoutWindowOrDatabase() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, help);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The toolkit, if it started, would fail here for want of a display.
    QProcessEnvironment env = Run::environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A UTF-8 locale, as a desktop has: with none, Qt 6.8 writes a notice of its own before the program's words.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QTemporaryDir dataHome;
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    ProgramCopy copy;

    Run run(copy, arguments, env);
    QCOMPARE(run.exitCode(), exitCode);

    const QString said = QString::fromLocal8Bit(run.out());
    if (help) {
        QVERIFY2(said.startsWith(out), qPrintable(said));
        QVERIFY(said.contains(QLatin1String("  --help ")));
        QVERIFY(said.contains(QLatin1String("  --version ")));
    } else {
        QCOMPARE(said, out);
    }
    QCOMPARE(run.err(), err);
    QCOMPARE(copy.madeFiles(), QStringList());
    QVERIFY(QDir(dataHome.path()).isEmpty());
}

void TestInstance::requestBringsTheMainWindowBack_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("closed into the tray") << "closed";
    QTest::newRow("minimized") << "minimized";
    QTest::newRow("behind another window") << "behind";
}

void TestInstance::requestBringsTheMainWindowBack() {
    QFETCH(QString, before);
    TestFolder folder;
    QVERIFY(folder.createDatabase());
    const testsupport::StartedProgram run = testsupport::startProgram();
    QCOMPARE(run.outcome, StartUp::Outcome::Run);
    run.app->setTrayAvailable(true);
    QPointer<Main> opened = run.main();
    QVERIFY(opened);
    if (before == QLatin1String("closed")) {
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!opened);
    } else if (before == QLatin1String("minimized")) {
        opened->showMinimized();
    } else {
        QVERIFY(testsupport::inFront(run.app->openAbout()));
    }

    QCOMPARE(ask(folder.dbFile(), "activate  \n"), QByteArray("ok\n"));

    Main* main = run.main();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(!main->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), main);
}

void TestInstance::requestThatIsNotOneIsDropped() {
    TestFolder folder;
    const testsupport::StartedProgram run = testsupport::startProgram();
    run.app->setTrayAvailable(true);
    run.main()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(ask(folder.dbFile(), "show me everything\n"), QByteArray());
    QVERIFY(!run.main());
}

void TestInstance::holderThatNeverAnswersIsReported() {
    TestFolder folder;
    // Another program holds the lock and never listens.
    const int fd = ::open(QFile::encodeName(folder.dbFile() + ".lock").constData(), O_RDWR | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);

    const testsupport::StartedProgram run = testsupport::startProgram();
    ::close(fd);

    QCOMPARE(run.outcome, StartUp::Outcome::Failed);
    QCOMPARE(MessageBox::shown(), QStringList({"Kestrelvane is already running with this database file but does not "
                                               "answer. Wait a moment and start it again."}));
    QVERIFY(!run.app);
    QVERIFY(!QFile::exists(folder.dbFile()));
}

KESTRELVANE_TEST_MAIN(TestInstance)
#include "tst_instance.moc"
