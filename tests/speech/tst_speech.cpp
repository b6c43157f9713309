// The platform speaker over Qt's real speech-dispatcher engine, talking to a stand-in daemon: texts reach
// the daemon at once, and a text handed over while another is spoken waits instead of cutting it off.
#include "platform/QtSpeechEngine.h"
#include "platform/Speaker.h"
#include "support/StandInSpeechd.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTextToSpeech>

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingIsCutOff();
    void emptyReminderDoesNotHoldUpTheNext();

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

KESTRELVANE_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
