// The platform speaker over Qt's real speech-dispatcher engine, talking to a stand-in daemon: texts reach
// the daemon at once, and a text handed over while another is spoken waits instead of cutting it off.
#include "platform/QtSpeechEngine.h"
#include "platform/Speaker.h"
#include "support/FakeSpeaker.h"
#include "support/StandInSpeechd.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTextToSpeech>
#include <QTimer>

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingIsCutOff();
    void emptyReminderDoesNotHoldUpTheNext();
    void causeHasNoClosingFullStop_data();
    void causeHasNoClosingFullStop();
    void giveUpTimeIsBounded_data();
    void giveUpTimeIsBounded();

private:
    StandInSpeechd m_daemon;
};

void TestSpeech::initTestCase() {
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        QFAIL("Qt's speech-dispatcher engine is not installed (qt6-speech-speechd-plugin)");
    qputenv("SPEECHD_ADDRESS", m_daemon.address().toLocal8Bit());
}

void TestSpeech::nothingIsCutOff() {
    QueuedSpeaker speaker(new QtSpeechEngine);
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
    QueuedSpeaker speaker(new QtSpeechEngine);
    const qsizetype before = m_daemon.texts.size();
    speaker.speak("");
    speaker.speak("After the empty one.");
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.size(), before + 1, 10'000);
    QCOMPARE(m_daemon.texts.last(), "After the empty one.");
    m_daemon.finishSpeaking();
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
