// The platform speaker over Qt's real speech-dispatcher engine, talking to a stand-in daemon: texts reach
// the daemon at once, a text handed over while another is spoken waits instead of cutting it off, a service
// without a voice for the desktop's language still speaks, and a service that goes away and comes back is
// spoken to again without the user being told twice.
#include "platform/QtSpeechEngine.h"
#include "platform/Speaker.h"
#include "support/FakeSpeaker.h"
#include "support/StandInSpeechd.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTextToSpeech>
#include <QTimer>

namespace {
// The platform's speaker over the real engine, which lets the stand-in go first when it goes: the stand-in
// answers on this thread, so the engine's goodbye to it would otherwise wait out the engine's whole
// shutdown time and leave its thread behind.
class RealSpeaker : public QueuedSpeaker {
public:
    explicit RealSpeaker(StandInSpeechd& daemon) : QueuedSpeaker(new QtSpeechEngine), m_daemon(daemon) {}
    ~RealSpeaker() override { m_daemon.stop(); }
    Q_DISABLE_COPY_MOVE(RealSpeaker)

private:
    StandInSpeechd& m_daemon;
};
} // namespace

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nothingIsCutOff();
    void emptyReminderDoesNotHoldUpTheNext();
    void speaksWithAnotherLanguagesVoice_data();
    void speaksWithAnotherLanguagesVoice();
    void noVoiceAtAllIsTold();
    void serviceComesBack();
    void causeHasNoClosingFullStop_data();
    void causeHasNoClosingFullStop();
    void giveUpTimeIsBounded_data();
    void giveUpTimeIsBounded();

private:
    StandInSpeechd m_daemon;
    QLocale m_locale;
    QList<StandInSpeechd::Voice> m_voices;
};

void TestSpeech::initTestCase() {
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        QFAIL("Qt's speech-dispatcher engine is not installed (qt6-speech-speechd-plugin)");
    qputenv("SPEECHD_ADDRESS", m_daemon.address().toLocal8Bit());
    m_daemon.forbidAutoSpawn();
    m_locale = QLocale();
    m_voices = m_daemon.voices;
}

void TestSpeech::cleanup() {
    QLocale::setDefault(m_locale);
    m_daemon.voices = m_voices;
    m_daemon.start();
    m_daemon.finishSpeaking();
}

void TestSpeech::nothingIsCutOff() {
    RealSpeaker speaker(m_daemon);
    QSignalSpy problems(&speaker, &Speaker::problem);

    speaker.speak("Plan your trade.");
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts, QStringList{"Plan your trade."}, 10'000);
    QTRY_VERIFY(m_daemon.isSpeaking());

    // Handed over while the first is spoken: neither may cut it off, and only the newest waits.
    speaker.speak("Trade your plan.");
    speaker.speak("Never short a dull market.");
    QTest::qWait(300);
    QCOMPARE(m_daemon.texts, QStringList{"Plan your trade."});
    QVERIFY(m_daemon.cutOff.isEmpty());

    m_daemon.finishSpeaking();
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts, (QStringList{"Plan your trade.", "Never short a dull market."}), 10'000);
    QVERIFY(m_daemon.cutOff.isEmpty());
    QVERIFY(problems.isEmpty());

    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
    speaker.speak("Again.");
    QTRY_COMPARE(m_daemon.texts.size(), 3);
    QVERIFY(m_daemon.cutOff.isEmpty());
    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
}

void TestSpeech::emptyReminderDoesNotHoldUpTheNext() {
    RealSpeaker speaker(m_daemon);
    const qsizetype before = m_daemon.texts.size();
    speaker.speak("");
    speaker.speak("After the empty one.");
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.size(), before + 1, 10'000);
    QCOMPARE(m_daemon.texts.last(), "After the empty one.");
    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
}

void TestSpeech::speaksWithAnotherLanguagesVoice_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("offered"); // name:language
    QTest::addColumn<QString>("chosen");

    // Qt itself tries the desktop's locale and then its language's main country (de_DE for de_AT), no further.
    QTest::newRow("no language at all takes English") << "C" << QStringList{"Anna:de", "Ellen:en"} << "Ellen";
    QTest::newRow("the language's family comes before English")
        << "de_AT" << QStringList{"Claire:fr", "Ellen:en", "Ueli:de-CH"} << "Ueli";
    QTest::newRow("English comes before any other") << "fr_FR" << QStringList{"Anna:de", "Ellen:en"} << "Ellen";
    QTest::newRow("any voice rather than none") << "fr_FR" << QStringList{"Anna:de"} << "Anna";
}

void TestSpeech::speaksWithAnotherLanguagesVoice() {
    QFETCH(QString, desktop);
    QFETCH(QStringList, offered);
    QFETCH(QString, chosen);
    m_daemon.voices.clear();
    for (const QString& voice : std::as_const(offered))
        m_daemon.voices.append({voice.section(':', 0, 0), voice.section(':', 1)});
    // Qt's speech-dispatcher engine takes the desktop's language from the default locale when it is created.
    QLocale::setDefault(QLocale(desktop));

    RealSpeaker speaker(m_daemon);
    QSignalSpy problems(&speaker, &Speaker::problem);
    const qsizetype before = m_daemon.texts.size();
    speaker.speak("Cut your losses.");
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.size(), before + 1, 10'000);
    QCOMPARE(m_daemon.texts.last(), "Cut your losses.");
    QCOMPARE(m_daemon.voice, chosen);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0).value(0).toString()));
    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
}

void TestSpeech::noVoiceAtAllIsTold() {
    m_daemon.voices.clear();
    RealSpeaker speaker(m_daemon);
    QSignalSpy problems(&speaker, &Speaker::problem);
    const qsizetype before = m_daemon.texts.size();

    speaker.speak("Cut your losses.");
    QTRY_COMPARE_WITH_TIMEOUT(problems.size(), 1, 10'000);
    QCOMPARE(problems.first().first().toString(), "the speech engine has no voice");
    QTRY_VERIFY(!speaker.isSpeaking());
    speaker.speak("Let your profits run.");
    QTRY_VERIFY(!speaker.isSpeaking());
    QCOMPARE(problems.size(), 1);
    QCOMPARE(m_daemon.texts.size(), before);
}

void TestSpeech::serviceComesBack() {
    RealSpeaker speaker(m_daemon);
    QSignalSpy problems(&speaker, &Speaker::problem);
    // Hands the text over and waits until it is spoken to the end or given up on.
    auto settle = [&](const QString& text) {
        speaker.speak(text);
        if (!QTest::qWaitFor([&] { return !speaker.isSpeaking() || m_daemon.texts.endsWith(text); }, 10'000))
            return false;
        m_daemon.finishSpeaking();
        return QTest::qWaitFor([&] { return !speaker.isSpeaking(); }, 10'000);
    };

    QVERIFY(settle("Before."));
    QCOMPARE(m_daemon.texts.last(), "Before.");

    // Gone and back between two texts: the next one is spoken, and there was nothing to tell.
    m_daemon.stop();
    QVERIFY(m_daemon.start());
    QVERIFY(settle("Between."));
    QCOMPARE(m_daemon.texts.last(), "Between.");
    QCOMPARE(problems.size(), 0);

    // Gone while the speaker holds a connection that worked: told once, however many texts find it gone.
    m_daemon.stop();
    const qsizetype before = m_daemon.texts.size();
    QVERIFY(settle("During one."));
    QCOMPARE(problems.size(), 1);
    const QString cause = problems.first().first().toString();
    QVERIFY2(!cause.isEmpty() && !cause.endsWith('.'), qPrintable(cause));
    QVERIFY(settle("During two."));
    QCOMPARE(problems.size(), 1);

    // Back: the next texts are spoken, none of the lost ones comes late, and nobody is told again.
    QVERIFY(m_daemon.start());
    QVERIFY(settle("After one."));
    QVERIFY(settle("After two."));
    QCOMPARE(m_daemon.texts.mid(before), (QStringList{"After one.", "After two."}));
    QCOMPARE(problems.size(), 1);

    // A new outage after speech worked again is news again.
    m_daemon.stop();
    QVERIFY(settle("Second outage."));
    QCOMPARE(problems.size(), 2);
    QVERIFY(m_daemon.start());
    QVERIFY(settle("After the second."));
    QCOMPARE(m_daemon.texts.last(), "After the second.");
    QCOMPARE(problems.size(), 2);
}

void TestSpeech::causeHasNoClosingFullStop_data() {
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("told");
    QTest::newRow("one full stop") << "Text synthesizing failure."
                                   << "Text synthesizing failure";
    QTest::newRow("stops and spaces") << "Failed to initialize default locale and voice.. \n"
                                      << "Failed to initialize default locale and voice";
    QTest::newRow("none") << "the speech engine has no voice"
                          << "the speech engine has no voice";
    QTest::newRow("only inside") << "Output module a.b not available"
                                 << "Output module a.b not available";
}

// The main window puts its own full stop after the cause.
void TestSpeech::causeHasNoClosingFullStop() {
    QFETCH(QString, reported);
    QFETCH(QString, told);
    auto* engine = new FakeEngine;
    QueuedSpeaker speaker(engine);
    QSignalSpy problems(&speaker, &Speaker::problem);
    speaker.speak("one");
    engine->fail(reported);
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().first().toString(), told);
}

void TestSpeech::giveUpTimeIsBounded_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<qint64>("ms");
    // 30 s and 350 ms a character, at most ten minutes.
    QTest::newRow("empty") << 0 << qint64(30'000);
    QTest::newRow("a sentence") << 40 << qint64(44'000);
    QTest::newRow("just under the cap") << 1'628 << qint64(599'800);
    QTest::newRow("just over the cap") << 1'629 << qint64(600'000);
    QTest::newRow("past an int of milliseconds") << 6'135'669 << qint64(600'000);
    QTest::newRow("several million") << 8'000'000 << qint64(600'000);
}

void TestSpeech::giveUpTimeIsBounded() {
    QFETCH(int, length);
    QFETCH(qint64, ms);
    const QString text(length, QLatin1Char('x'));
    QCOMPARE(QueuedSpeaker::giveUpAfterMs(text), ms);

    // The give-up timer is armed with it, so that an engine that never reports the end cannot stop the speech.
    auto* engine = new FakeEngine;
    QueuedSpeaker speaker(engine);
    speaker.speak(text);
    const auto* giveUp = speaker.findChild<QTimer*>();
    QVERIFY(giveUp);
    QVERIFY(giveUp->isActive());
    QCOMPARE(qint64(giveUp->interval()), ms);
}

KESTRELVANE_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
