// What the Orca screen reader itself says of the main window, used from the keyboard as a blind user uses it:
// Orca runs on a virtual X display with the accessibility bus and speaks through the stand-in speech service,
// the built program is started as a user starts it, and the keys are pressed on the display (XTEST). Every
// check reads what Orca handed to the speech service.
#include "store/DatabaseFile.h"
#include "support/StandInDesktop.h"
#include "support/StandInSpeechd.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testsupport::Peek;
using testsupport::PrivateBus;

namespace {
constexpr int kWaitMs = 15000;
const QStringList kReminders{"Cut your losses short.", "Plan your trade. Trade your plan.", "Never average down."};

// Orca's settings as a user who has set it up for speech leaves them: no setup questions at the start, speech
// through speech-dispatcher, the desktop keyboard layout with Insert as the screen reader's key.
const char* const kOrcaSettings = R"({
    "general": {
        "speechServerFactory": "speechdispatcherfactory",
        "enableSpeech": true,
        "enableBraille": false,
        "keyboardLayout": 1,
        "orcaModifierKeys": ["Insert", "KP_Insert"],
        "profile": ["Default", "default"],
        "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"]
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
})";

// What a listener hears of a text Orca sent: its SSML without the markup, letter case and a closing full stop
// aside.
QString heard(const QString& ssml) {
    QString text = ssml;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    text = text.simplified().toLower();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Whether each of `expected` was said, in this order, others in between. Each begins an utterance and is the whole
// of it, its start (newer Orca says a selector's value after its role) or the start of it and those that follow
// (newer Orca says "notification" and "off" apart).
bool saidInOrder(const QStringList& utterances, const QStringList& expected) {
    qsizetype next = 0;
    for (qsizetype i = 0; i < utterances.size() && next < expected.size(); ++i) {
        const QString phrase = heard(expected.at(next));
        QString run = utterances.at(i);
        qsizetype last = i;
        while (run.size() < phrase.size() && last + 1 < utterances.size())
            run += u' ' + utterances.at(++last);
        if (run == phrase || run.startsWith(phrase + u' ')) {
            ++next;
            i = last;
        }
    }
    return next == expected.size();
}

bool mentionsAny(const QStringList& utterances, const QStringList& texts) {
    for (const QString& u : utterances)
        for (const QString& t : texts)
            if (u.contains(heard(t)))
                return true;
    return false;
}

QString missingTool() {
    for (const char* tool : {"Xvfb", "openbox", "orca", "xdotool", "dbus-daemon"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/setup.sh installs it)").arg(tool);
    for (const char* launcher : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"})
        if (QFile::exists(QString::fromLatin1(launcher)))
            return {};
    return QStringLiteral("the accessibility bus (at-spi2-core) is not installed (scripts/setup.sh installs it)");
}

// Runs xdotool on the test's display. The test's event loop goes on meanwhile: the stand-in speech service lives
// in it, and Orca waits for its answers before it lets the program have the key.
void xdotool(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    if (!process.waitForStarted() ||
        !QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, kWaitMs))
        qWarning("xdotool %s did not run", qPrintable(args.join(QLatin1Char(' '))));
}

void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

#define VERIFY_SAID(utterances, expected)                                                                              \
    QVERIFY2(saidInOrder(utterances, expected), qPrintable(QStringLiteral("Orca said: ") + utterances.join(" | ")))
} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void rowsSayTheirSwitch();
    void spaceSaysTheNewSwitch();
    void startAndStopAreSaid();
    void intervalSaysItsUnit();
    void countdownOnDemand();

private:
    // Starts the program on a database of kReminders, the second switched off, with this interval, and waits
    // until Orca has read its window. False, with a warning, when it did not.
    bool startProgram(int seconds = 60);
    // Everything Orca said since utterance `mark`.
    QStringList orcaSince(qsizetype mark) const { return m_orca.mid(mark); }
    // Presses the keys on the display, one after another as a user types them, and gives Orca time to say
    // `expected`: what Orca said from the first key on.
    QStringList press(const QStringList& keys, const QStringList& expected);
    // Orca's command for reading the status bar: Insert with keypad Enter pressed twice.
    QStringList readStatusBar(const QStringList& expected);
    bool waitForOrca(qsizetype mark, const QStringList& expected);
    // Starts Orca and waits until it says it is on: empty, or what Orca wrote when it did not.
    QString startOrca();
    // Waits until Orca has said nothing new for a moment.
    void waitForQuiet();

    QTemporaryDir m_dir;
    QProcess m_xvfb;
    QProcess m_windowManager;
    QProcess m_orcaProcess;
    QProcess m_program;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<StandInSpeechd> m_speechd;
    int m_orcaClient = 0;
    QStringList m_orca;               // what Orca said, as heard
    QList<QPair<int, QString>> m_all; // every text with its client, as heard
    qsizetype m_programStarted = 0;
};

void TestScreenReader::initTestCase() {
    if (const QString missing = missingTool(); !missing.isEmpty())
        QSKIP(qPrintable(missing));

    // A display of the test's own, found by the server itself.
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(m_xvfb.waitForStarted());
    QVERIFY(QTest::qWaitFor([this] { return m_xvfb.canReadLine() || m_xvfb.state() != QProcess::Running; }, kWaitMs));
    const QByteArray display = m_xvfb.readLine().trimmed();
    QVERIFY2(!display.isEmpty(), "Xvfb did not start");
    qputenv("DISPLAY", ":" + display);
    // Orca's own preferences stay out of the machine's settings store.
    qputenv("GSETTINGS_BACKEND", "memory");

    // The session bus on which the accessibility bus is found (started by the bus on first demand).
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(!m_bus->address().isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toLocal8Bit());

    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_windowManager.waitForStarted());

    m_speechd = std::make_unique<StandInSpeechd>();
    m_speechd->autoFinishMs = 200;
    m_speechd->forbidAutoSpawn();
    qputenv("SPEECHD_ADDRESS", m_speechd->address().toLocal8Bit());
    connect(m_speechd.get(), &StandInSpeechd::textReceived, this, [this](const QString& text) {
        const int client = m_speechd->clientOf(text);
        m_all.append({client, heard(text)});
        if (m_orcaClient == 0 && heard(text) == QLatin1String("screen reader on"))
            m_orcaClient = client;
        if (client == m_orcaClient)
            m_orca.append(heard(text));
    });

    const QString prefs = QDir(m_dir.path()).filePath(QStringLiteral("orca"));
    QVERIFY(QDir().mkpath(prefs));
    QFile settings(QDir(prefs).filePath(QStringLiteral("user-settings.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(kOrcaSettings);
    settings.close();
    if (const QString problem = startOrca(); !problem.isEmpty()) {
        // Orca runs once per user: one already running (the user's own) keeps this one from starting. Orca 43
        // says "Another Orca process", newer Orca "Another screen reader process".
        if (problem.contains(QLatin1String("Another Orca process")) ||
            problem.contains(QLatin1String("Another screen reader process")))
            QSKIP(qPrintable(QStringLiteral("another Orca runs for this user: ") + problem.simplified()));
        QFAIL(qPrintable(QStringLiteral("Orca did not start speaking: ") + problem));
    }
}

QString TestScreenReader::startOrca() {
    m_orcaClient = 0;
    m_orcaProcess.setProcessChannelMode(QProcess::MergedChannels);
    m_orcaProcess.start(QStringLiteral("orca"),
                        {QStringLiteral("--user-prefs"), QDir(m_dir.path()).filePath(QStringLiteral("orca"))});
    if (!m_orcaProcess.waitForStarted())
        return QStringLiteral("it could not be started");
    (void)QTest::qWaitFor([this] { return m_orcaClient != 0 || m_orcaProcess.state() != QProcess::Running; }, 30000);
    return m_orcaClient != 0 ? QString() : QString::fromLocal8Bit(m_orcaProcess.readAll());
}

void TestScreenReader::init() {
    if (m_orcaProcess.state() == QProcess::NotRunning)
        if (const QString problem = startOrca(); !problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("Orca did not start speaking: ") + problem));
}

void TestScreenReader::cleanupTestCase() {
    end(m_orcaProcess);
    end(m_windowManager);
    m_bus.reset();
    end(m_xvfb);
}

void TestScreenReader::cleanup() {
    // Each test has an Orca of its own, as each has a program of its own. Newer Orca remembers the objects of a
    // program that has ended as dead by their Python identity, which a later program's objects can be given
    // again: a copy started in the same Orca then reads, now and then, as a dead object Orca does not speak for.
    const auto endOrca = qScopeGuard([this] { end(m_orcaProcess); });
    if (m_program.state() == QProcess::NotRunning)
        return;
    // Closed as a user closes it: the program ends, and its end cuts off nothing Orca says.
    xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
    QVERIFY2(QTest::qWaitFor([this] { return m_program.state() == QProcess::NotRunning; }, kWaitMs),
             "the program did not end when its window was closed");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    for (const StandInSpeechd::Cancel& cancel : std::as_const(m_speechd->cancels))
        QVERIFY2(cancel.from == m_orcaClient || !cancel.appliesTo.contains(m_orcaClient), qPrintable(cancel.command));
}

bool TestScreenReader::startProgram(int seconds) {
    const QString folder = QDir(m_dir.path()).filePath(QString::fromLatin1(QTest::currentTestFunction()));
    const QString program = QDir(folder).filePath(QStringLiteral("kestrelvane"));
    const QString db = QDir(folder).filePath(QString::fromLatin1(store::kDatabaseFileName));
    if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(KESTRELVANE_PROGRAM), program)) {
        qWarning("the program could not be copied to %s", qPrintable(folder));
        return false;
    }
    if (const Result<void> created = store::createDatabase(db); !created) {
        qWarning("the database could not be made in %s: %s", qPrintable(folder), qPrintable(created.error().reason));
        return false;
    }
    Peek peek(db);
    if (!testsupport::storeReminders(db, kReminders) || !peek.exec("UPDATE Nag SET OnOff = 'off' WHERE ID = 12") ||
        !peek.exec("UPDATE Settings SET Seconds = ?", {seconds})) {
        qWarning("the test database could not be prepared");
        return false;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt serves the accessibility bus where the desktop asks for it; this desktop has nobody to ask.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_program.setProgram(program);
    m_program.setProcessEnvironment(env);
    const qsizetype mark = m_orca.size();
    m_programStarted = m_all.size();
    m_program.start();
    // Orca reads the window and its first control, the category selector, once the window is up.
    if (!m_program.waitForStarted() || !waitForOrca(mark, {"Kestrelvane frame", "Trading Reminders combo box"})) {
        qWarning("Orca did not read the program's window; it said: %s", qPrintable(orcaSince(mark).join(" | ")));
        return false;
    }
    return true;
}

bool TestScreenReader::waitForOrca(qsizetype mark, const QStringList& expected) {
    return QTest::qWaitFor([&] { return saidInOrder(orcaSince(mark), expected); }, kWaitMs);
}

void TestScreenReader::waitForQuiet() {
    QElapsedTimer quiet;
    quiet.start();
    qsizetype count = m_orca.size();
    (void)QTest::qWaitFor(
        [&] {
            if (m_orca.size() != count) {
                count = m_orca.size();
                quiet.restart();
            }
            return quiet.elapsed() >= 500;
        },
        kWaitMs);
}

QStringList TestScreenReader::press(const QStringList& keys, const QStringList& expected) {
    const qsizetype mark = m_orca.size();
    for (const QString& key : keys) {
        const qsizetype before = m_orca.size();
        xdotool({QStringLiteral("key"), key});
        // As a user waits for the screen reader to finish before the next key: newer Orca echoes the key first,
        // and says what the key did only once the program has had it.
        (void)QTest::qWaitFor([&] { return m_orca.size() > before; }, 1500);
        waitForQuiet();
    }
    (void)waitForOrca(mark, expected);
    return orcaSince(mark);
}

QStringList TestScreenReader::readStatusBar(const QStringList& expected) {
    const qsizetype mark = m_orca.size();
    xdotool({QStringLiteral("keydown"), QStringLiteral("Insert")});
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("KP_Enter"),
             QStringLiteral("KP_Enter")});
    xdotool({QStringLiteral("keyup"), QStringLiteral("Insert")});
    (void)waitForOrca(mark, expected);
    // As a user listens to the end before the next key (newer Orca holds the keyboard for a moment after its key).
    waitForQuiet();
    return orcaSince(mark);
}

void TestScreenReader::rowsSayTheirSwitch() {
    QVERIFY(startProgram());
    // Tab into the list: the row that has the keyboard focus, switch first. (Orca 43 names the table before it;
    // newer Orca, reading a whole row, leaves the table's name out.)
    QStringList said = press({"Tab", "Tab", "Tab", "Tab"}, {"on", "1", kReminders.at(0)});
    VERIFY_SAID(said, (QStringList{"on", "1", kReminders.at(0)}));
    said = press({"Down"}, {"off", "2", kReminders.at(1)});
    VERIFY_SAID(said, (QStringList{"off", "2", kReminders.at(1)}));
    said = press({"Down"}, {"on", "3", kReminders.at(2)});
    VERIFY_SAID(said, (QStringList{"on", "3", kReminders.at(2)}));
}

void TestScreenReader::spaceSaysTheNewSwitch() {
    QVERIFY(startProgram());
    press({"Tab", "Tab", "Tab", "Tab"}, {"on", "1", kReminders.at(0)});
    QStringList said = press({"space"}, {"notification off"});
    VERIFY_SAID(said, QStringList{"notification off"});
    said = press({"space"}, {"notification on"});
    VERIFY_SAID(said, QStringList{"notification on"});
    // The place stayed on the row: the next row and back read the stored switch.
    said = press({"Down", "Up"}, {"on", "1", kReminders.at(0)});
    VERIFY_SAID(said, (QStringList{"off", "2", kReminders.at(1), "on", "1", kReminders.at(0)}));
}

void TestScreenReader::startAndStopAreSaid() {
    QVERIFY(startProgram(2));
    QStringList said = press({"Tab", "Tab", "Tab"}, {"Start check box not checked"});
    VERIFY_SAID(said, QStringList{"Start check box not checked"});

    const qsizetype running = m_orca.size();
    const qsizetype spokenBefore = m_all.size();
    said = press({"space"}, {"checked"});
    VERIFY_SAID(said, QStringList{"checked"});
    // The program speaks the first reminder at once and one every two seconds; the cycle moves the list's
    // selection each time, and Orca reads none of it, nor the countdown.
    const auto programSpoke = [&] {
        qsizetype count = 0;
        for (qsizetype i = spokenBefore; i < m_all.size(); ++i)
            count += m_all.at(i).first != m_orcaClient && mentionsAny({m_all.at(i).second}, kReminders) ? 1 : 0;
        return count;
    };
    QVERIFY(QTest::qWaitFor([&] { return programSpoke() >= 3; }, kWaitMs));
    QVERIFY2(!mentionsAny(orcaSince(running), kReminders + QStringList{"Next reminder", "table"}),
             qPrintable(orcaSince(running).join(" | ")));

    said = press({"space"}, {"not checked"});
    VERIFY_SAID(said, QStringList{"not checked"});
    QVERIFY2(!mentionsAny(orcaSince(running), kReminders), qPrintable(orcaSince(running).join(" | ")));
}

void TestScreenReader::intervalSaysItsUnit() {
    QVERIFY(startProgram());
    // Back from the category selector to the interval field: its label, its value and, after the value, its unit
    // (Orca 43 says the value before the label, newer Orca after it).
    const QStringList said = press({"shift+Tab"}, {"60", "seconds"});
    VERIFY_SAID(said, QStringList{"Remind every"});
    VERIFY_SAID(said, (QStringList{"60", "seconds"}));
}

void TestScreenReader::countdownOnDemand() {
    QVERIFY(startProgram());
    QStringList said = readStatusBar({"Next reminder in 0 seconds"});
    VERIFY_SAID(said, QStringList{"Next reminder in 0 seconds"});

    press({"Tab", "Tab", "Tab"}, {"Start check box not checked"});
    said = press({"space"}, {"checked"});
    VERIFY_SAID(said, QStringList{"checked"});
    // The countdown is written from the first second of the run on; asked again until it counts.
    static const QRegularExpression counting(QStringLiteral("^next reminder in 5[0-9] seconds$"));
    QVERIFY2(QTest::qWaitFor([&] { return !(said = readStatusBar({"Next reminder in"})).filter(counting).isEmpty(); },
                             kWaitMs),
             qPrintable(said.join(" | ")));
    // The screen reader kept its place: Space is still Stop.
    said = press({"space"}, {"not checked"});
    VERIFY_SAID(said, QStringList{"not checked"});
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
