// The platform speaker over the speech service's client library, talking to a stand-in daemon: texts reach the
// daemon at once, a text handed over while another is spoken waits instead of cutting it off, Stop silences the
// program's own speech and nobody else's, a service lost in the middle of a text is noticed, the voice that suits
// the desktop is chosen before the first text, and a service that goes away and comes back is spoken to again
// within seconds without the user being told twice. With a slow voice in the main window's cycle, every reminder is
// heard in its turn.
#include "app/App.h"
#include "main_window/Main.h"
#include "platform/MessageBox.h"
#include "platform/Speaker.h"
#include "platform/SpeechdEngine.h"
#include "platform/VoiceChoice.h"
#include "support/FakeSpeaker.h"
#include "support/MainWindowFixture.h"
#include "support/StandInSpeechd.h"
#include "support/TestDatabase.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using testsupport::OpenMain;
using testsupport::Peek;
using testsupport::TestFolder;

namespace {
// The platform's speaker over the real engine.
class RealSpeaker : public QueuedSpeaker {
public:
    RealSpeaker() : QueuedSpeaker(new SpeechdEngine) {}
};

// Another program speaking through the same service, as a screen reader does.
class OtherClient {
public:
    explicit OtherClient(const StandInSpeechd& daemon) : m_daemon(daemon) {
        m_socket.connectToServer(daemon.socketPath());
        m_socket.waitForConnected();
    }
    // Hands the text over and waits until the daemon speaks it: this client's ID then, 0 when it never did.
    int speak(const QString& text) {
        m_socket.write("SET SELF CLIENT_NAME \"user:reader:main\"\r\nSPEAK\r\n" + text.toUtf8() + "\r\n.\r\n");
        m_socket.flush();
        const bool spoken = QTest::qWaitFor([&] { return m_daemon.isSpeaking(m_daemon.clientOf(text)); }, 5'000);
        return spoken ? m_daemon.clientOf(text) : 0;
    }

private:
    const StandInSpeechd& m_daemon;
    QLocalSocket m_socket;
};

// The plain voices of espeak-ng as speech-dispatcher lists them (a part, in its order), each followed by some of
// its variations, as the service lists them too.
QList<speech::OfferedVoice> espeakVoices(int variationsEach = 2) {
    const QStringList plain{
        "Afrikaans|af",
        "Bishnupriya Manipuri|bpy",
        "Chinese (Mandarin, latin as Pinyin)|cmn-LATN-PINYIN",
        "German|de",
        "English (Caribbean)|en-029",
        "English (Great Britain)|en-GB",
        "English (Scotland)|en-GB-SCOTLAND",
        "English (Received Pronunciation)|en-GB-X-RP",
        "English (America)|en-US",
        "English (America, New York City)|en-US-NYC",
        "Spanish (Spain)|es",
        "Spanish (Latin America)|es-419",
        "French (Belgium)|fr-BE",
        "French (Switzerland)|fr-CH",
        "French (France)|fr-FR",
        "Portuguese (Portugal)|pt",
        "Portuguese (Brazil)|pt-BR",
    };
    const QStringList variations{"Adam", "Alex", "Alicia", "Andrea", "Andy", "Annie", "Antonio", "Auntie"};
    QList<speech::OfferedVoice> voices;
    for (const QString& voice : plain) {
        const QString name = voice.section('|', 0, 0);
        const QString language = voice.section('|', 1);
        voices.append({name, language, "none"});
        for (int i = 0; i < variationsEach; ++i) {
            const QString variation =
                variations.at(i % variations.size()) + (i < variations.size() ? "" : QString::number(i));
            voices.append({name + "+" + variation, language, variation});
        }
    }
    return voices;
}

// The main window over the platform's speaker, with these reminders switched on, the first one selected and an
// interval of one second.
struct SpokenWindow {
    explicit SpokenWindow(const QStringList& reminders) : ready(setUp(reminders)) {
        main.tfSeconds->setText("1");
        main.selectRow(0);
    }
    // The engine's thread may still wait for the stand-in service's answer to a text, and that service answers
    // on this thread: let it answer before the engine goes, which waits for its thread only so long.
    ~SpokenWindow() {
        main.close();
        speaker.stop();
        QTest::qWait(500);
    }
    Q_DISABLE_COPY_MOVE(SpokenWindow)

    bool setUp(const QStringList& reminders) {
        speech::setSpeaker(&speaker);
        return folder.createDatabase() && testsupport::storeReminders(folder.dbFile(), reminders);
    }

    TestFolder folder;
    RealSpeaker speaker;
    bool ready; // before the window opens
    App app{folder.context()};
    OpenMain main{app};
};

// The plain voices of espeak-ng 1.52 as speech-dispatcher 0.12 lists them (Debian 13), in its order: it brings
// English in the Shavian alphabet, a bare "en" tag with a script.
QList<speech::OfferedVoice> espeak152Voices() {
    const QString listed = QStringLiteral(R"(Afrikaans|af
Amharic|am
Aragonese|an
Arabic|ar
Assamese|as
Azerbaijani|az
Bashkir|ba
Belarusian|be
Bulgarian|bg
Bengali|bn
Bishnupriya Manipuri|bpy
Bosnian|bs
Catalan|ca
Catalan (Balearic)|ca-BA
Catalan (North-western)|ca-NW
Catalan (Valencian)|ca-VA
Cherokee|chr-US-QAAA-X-WEST
Chinese (Mandarin, latin as English)|cmn
Chinese (Mandarin, latin as Pinyin)|cmn-LATN-PINYIN
Czech|cs
Chuvash|cv
Welsh|cy
Danish|da
German|de
Greek|el
English (Caribbean)|en-029
English (Great Britain)|en-GB
English (Scotland)|en-GB-SCOTLAND
English (Lancaster)|en-GB-X-GBCLAN
English (West Midlands)|en-GB-X-GBCWMD
English (Received Pronunciation)|en-GB-X-RP
English (Shavian alphabet)|en-SHAW
English (America)|en-US
English (America, New York City)|en-US-NYC
Esperanto|eo
Spanish (Spain)|es
Spanish (Latin America)|es-419
Estonian|et
Basque|eu
Persian|fa
Persian (Pinglish)|fa-LATN
Finnish|fi
Faroese|fo
French (Belgium)|fr-BE
French (Switzerland)|fr-CH
French (France)|fr-FR
Gaelic (Irish)|ga
Gaelic (Scottish)|gd
Guarani|gn
Greek (Ancient)|grc
Gujarati|gu
Hakka Chinese|hak
Hawaiian|haw
Hebrew|he
Hindi|hi
Croatian|hr
Haitian Creole|ht
Hungarian|hu
Armenian (East Armenia)|hy
Armenian (West Armenia)|hyw
Interlingua|ia
Indonesian|id
Ido|io
Icelandic|is
Italian|it
Japanese|ja
Lojban|jbo
Georgian|ka
Karakalpak|kaa
Kazakh|kk
Greenlandic|kl
Kannada|kn
Korean|ko
Konkani|kok
Kurdish|ku
Kyrgyz|ky
Latin|la
Luxembourgish|lb
Lingua Franca Nova|lfn
Lithuanian|lt
Latgalian|ltg
Latvian|lv
Māori|mi
Macedonian|mk
Malayalam|ml
Marathi|mr
Malay|ms
Maltese|mt
Totontepec Mixe|mto
Myanmar (Burmese)|my
Norwegian Bokmål|nb
Nahuatl (Classical)|nci
Nepali|ne
Dutch|nl
Nogai|nog
Oromo|om
Oriya|or
Punjabi|pa
Papiamento|pap
Klingon|piqd
Polish|pl
Portuguese (Portugal)|pt
Portuguese (Brazil)|pt-BR
Pyash|py
Lang Belta|qdb
Quechua|qu
K'iche'|quc
Quenya|qya
Romanian|ro
Russian|ru
Russian (Classic)|ru-CL
Russian (Latvia)|ru-LV
Sindhi|sd
Shan (Tai Yai)|shn
Sinhala|si
Sindarin|sjn
Slovak|sk
Slovenian|sl
Lule Saami|smj
Albanian|sq
Serbian|sr
Swedish|sv
Swahili|sw
Tamil|ta
Telugu|te
Thai|th
Tigrinya|ti
Turkmen|tk
Setswana|tn
Turkish|tr
Tatar|tt
Uyghur|ug
Ukrainian|uk
Urdu|ur
Uzbek|uz
Vietnamese (Northern)|vi
Vietnamese (Central)|vi-VN-X-CENTRAL
Vietnamese (Southern)|vi-VN-X-SOUTH
xextan-test|xex
Chinese (Cantonese)|yue
Chinese (Cantonese, latin as Jyutping)|yue)");
    QList<speech::OfferedVoice> voices;
    for (const QString& voice : listed.split('\n'))
        voices.append({voice.section('|', 0, 0), voice.section('|', 1), "none"});
    return voices;
}

QList<StandInSpeechd::Voice> standInVoices(const QList<speech::OfferedVoice>& voices) {
    QList<StandInSpeechd::Voice> offered;
    for (const speech::OfferedVoice& v : voices)
        offered.append({v.name, v.language, v.variant});
    return offered;
}
} // namespace

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nothingIsCutOff();
    void emptyReminderDoesNotHoldUpTheNext();
    void stopSilencesOnlyTheProgram();
    void stopRightAfterHandingOver();
    void stopDropsTheWaitingText();
    void leavingCancelsNothing();
    void choosesTheVoice_data();
    void choosesTheVoice();
    void speaksWithTheChosenVoice_data();
    void speaksWithTheChosenVoice();
    void preparedBeforeTheFirstText();
    void lostDuringATextIsNoticed();
    void serviceComesBack();
    void failureSettlesBeforeItIsTold_data();
    void failureSettlesBeforeItIsTold();
    void notHeardIsTriedAgain();
    void startAndStopInTheWindow();
    void everyReminderHeardInTurn();
    void speechBackSoonAfterALostService();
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
    qputenv("SPEECHD_ADDRESS", m_daemon.address().toLocal8Bit());
    m_daemon.forbidAutoSpawn();
    m_locale = QLocale();
    m_voices = m_daemon.voices;
}

void TestSpeech::init() {
    testsupport::resetSeams();
}

void TestSpeech::cleanup() {
    const QList<StandInSpeechd::Cancel> cancels = std::exchange(m_daemon.cancels, {});
    m_daemon.cutOff.clear();
    QLocale::setDefault(m_locale);
    m_daemon.voices = m_voices;
    m_daemon.voiceListDelayMs = 0;
    m_daemon.msPerCharacter = -1;
    m_daemon.start();
    m_daemon.finishSpeaking();
    // Whatever a test did, the program never stopped another client's speech.
    for (const StandInSpeechd::Cancel& cancel : cancels)
        QVERIFY2(cancel.appliesTo == QList<int>{cancel.from}, qPrintable(cancel.command));
}

void TestSpeech::nothingIsCutOff() {
    RealSpeaker speaker;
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
    QVERIFY(m_daemon.cancels.isEmpty());
    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
}

void TestSpeech::emptyReminderDoesNotHoldUpTheNext() {
    RealSpeaker speaker;
    const qsizetype before = m_daemon.texts.size();
    speaker.speak("");
    speaker.speak("After the empty one.");
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.size(), before + 1, 10'000);
    QCOMPARE(m_daemon.texts.last(), "After the empty one.");
    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
}

void TestSpeech::stopSilencesOnlyTheProgram() {
    OtherClient reader(m_daemon);
    const int readerId = reader.speak("The reader reads a row.");
    QVERIFY(readerId != 0);

    RealSpeaker speaker;
    QSignalSpy problems(&speaker, &Speaker::problem);
    speaker.speak("A long reminder.");
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.last(), "A long reminder.", 10'000);
    const int own = m_daemon.clientOf("A long reminder.");
    speaker.speak("Handed over while it was spoken.");

    speaker.stop();
    // The reminder being spoken ends at once, by a cancel that is the program's own.
    QTRY_COMPARE(m_daemon.cutOff, QStringList{"A long reminder."});
    QVERIFY(!m_daemon.isSpeaking(own));
    QCOMPARE(m_daemon.cancels.size(), 1);
    QCOMPARE(m_daemon.cancels.first().appliesTo, QList<int>{own});
    QVERIFY(!speaker.isSpeaking());

    // Nothing handed over before Stop comes later, and the other program goes on speaking.
    QTest::qWait(300);
    QVERIFY(!m_daemon.texts.contains("Handed over while it was spoken."));
    QVERIFY(m_daemon.isSpeaking(readerId));

    // A new run speaks at once.
    speaker.speak("After Stop.");
    QTRY_COMPARE(m_daemon.texts.last(), "After Stop.");
    QVERIFY(m_daemon.isSpeaking(readerId));
    QCOMPARE(m_daemon.cutOff, QStringList{"A long reminder."});
    QVERIFY(problems.isEmpty());

    // Stop with nothing of the program's being spoken sends nothing at all.
    m_daemon.finishSpeaking(own);
    QTRY_VERIFY(!speaker.isSpeaking());
    speaker.stop();
    QTest::qWait(200);
    QCOMPARE(m_daemon.cancels.size(), 1);
}

void TestSpeech::stopRightAfterHandingOver() {
    // Stop pressed while the speech thread still connects and reads the voices (slowly here): the text handed over
    // before is never spoken, not even for a moment.
    m_daemon.voiceListDelayMs = 300;
    const qsizetype before = m_daemon.commands.size();
    RealSpeaker speaker;
    speaker.prepare();
    speaker.speak("Pressed and stopped.");
    speaker.stop();
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.commands.mid(before).contains("LIST SYNTHESIS_VOICES"), 10'000);
    QTest::qWait(600);
    QVERIFY(!m_daemon.texts.contains("Pressed and stopped."));
    QVERIFY(m_daemon.cancels.isEmpty());
    speaker.speak("Next run.");
    QTRY_COMPARE(m_daemon.texts.last(), "Next run.");
    QTRY_VERIFY(speaker.isSpeaking());
    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
}

void TestSpeech::stopDropsTheWaitingText() {
    auto* engine = new FakeEngine;
    QueuedSpeaker speaker(engine);
    speaker.speak("one");
    engine->begin();
    speaker.speak("two");
    QCOMPARE(speaker.waiting(), "two");

    speaker.stop();
    QCOMPARE(engine->stops, 1);
    QVERIFY(!speaker.isSpeaking());
    QCOMPARE(speaker.waiting(), QString());
    // The next text goes to the engine at once rather than behind the stopped one.
    speaker.speak("three");
    QCOMPARE(engine->said, (QStringList{"one", "three"}));
    // The give-up time of the stopped text does not end the new one early.
    const auto* giveUp = speaker.findChild<QTimer*>("giveUp");
    QVERIFY(giveUp->isActive());
    QCOMPARE(qint64(giveUp->interval()), QueuedSpeaker::giveUpAfterMs("three"));
}

void TestSpeech::leavingCancelsNothing() {
    OtherClient reader(m_daemon);
    const int readerId = reader.speak("The reader reads on.");
    QVERIFY(readerId != 0);
    {
        RealSpeaker speaker;
        speaker.speak("Spoken as the program ends.");
        QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.last(), "Spoken as the program ends.", 10'000);
        QCOMPARE(m_daemon.clientCount(), 2);
    }
    QTRY_COMPARE(m_daemon.clientCount(), 1);
    QVERIFY(m_daemon.cancels.isEmpty());
    QVERIFY(m_daemon.cutOff.isEmpty());
    QVERIFY(m_daemon.isSpeaking(readerId));
}

void TestSpeech::choosesTheVoice_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QList<speech::OfferedVoice>>("offered");
    QTest::addColumn<QString>("chosen"); // empty: none, the service's default

    const QList<speech::OfferedVoice> espeak = espeakVoices();
    QTest::newRow("language and territory") << "en_US" << espeak << "English (America)";
    QTest::newRow("another territory of it") << "en_GB" << espeak << "English (Great Britain)";
    QTest::newRow("territory without a voice: where it is mainly spoken") << "en_IN" << espeak << "English (America)";
    QTest::newRow("C takes English, not the first voice") << "C" << espeak << "English (America)";
    QTest::newRow("so does POSIX") << "POSIX" << espeak << "English (America)";
    QTest::newRow("the language as such before its territories") << "de_AT" << espeak << "German";
    QTest::newRow("plain language tag fits its territory") << "pt_PT" << espeak << "Portuguese (Portugal)";
    QTest::newRow("tagged territory") << "pt_BR" << espeak << "Portuguese (Brazil)";
    QTest::newRow("the language's main territory before others") << "fr_CA" << espeak << "French (France)";
    QTest::newRow("no voice of the language: English") << "ja_JP" << espeak << "English (America)";

    // espeak-ng 1.52: the Shavian voice's bare tag must not count as English as such.
    const QList<speech::OfferedVoice> espeak152 = espeak152Voices();
    QTest::newRow("1.52: language and territory") << "en_US" << espeak152 << "English (America)";
    QTest::newRow("1.52: C") << "C" << espeak152 << "English (America)";
    QTest::newRow("1.52: en_AU, no voice of its own") << "en_AU" << espeak152 << "English (America)";
    QTest::newRow("1.52: en_CA") << "en_CA" << espeak152 << "English (America)";
    QTest::newRow("1.52: en_IN") << "en_IN" << espeak152 << "English (America)";
    QTest::newRow("1.52: en_IE") << "en_IE" << espeak152 << "English (America)";
    QTest::newRow("1.52: en_GB") << "en_GB" << espeak152 << "English (Great Britain)";
    QTest::newRow("1.52: ja_JP") << "ja_JP" << espeak152 << "Japanese";
    QTest::newRow("1.52: Persian in its own script, not in Latin letters") << "fa_IR" << espeak152 << "Persian";
    QTest::newRow("1.52: de_AT") << "de_AT" << espeak152 << "German";
    QTest::newRow("another script comes after the language's own, also listed first")
        << "fa_IR" << QList<speech::OfferedVoice>{{"Pinglish", "fa-Latn", "none"}, {"Farsi", "fa-IR", "Alex"}}
        << "Farsi";
    QTest::newRow("another script only where the language has nothing else")
        << "en_US" << QList<speech::OfferedVoice>{{"German", "de", "none"}, {"Shavian", "en-Shaw", "none"}}
        << "Shavian";
    const QList<speech::OfferedVoice> serbian{{"Latinica", "sr-Latn", "none"}, {"Srpski+Alex", "sr", "Alex"}};
    QTest::newRow("the desktop's own script is as good as none") << "sr_Latn_RS" << serbian << "Latinica";
    QTest::newRow("a desktop in another script") << "sr_Cyrl_RS" << serbian << "Srpski+Alex";

    const QList<speech::OfferedVoice> variationsFirst{{"English (America)+Alex", "en-US", "Alex"},
                                                      {"English (America)", "en-US", "none"}};
    QTest::newRow("a plain voice before its variations") << "en_US" << variationsFirst << "English (America)";
    QTest::newRow("a variation rather than another language")
        << "en_US" << QList<speech::OfferedVoice>{{"German", "de", "none"}, {"English+Alex", "en", "Alex"}}
        << "English+Alex";
    QTest::newRow("underscore tags") << "de_CH"
                                     << QList<speech::OfferedVoice>{{"Anna", "de_DE", "none"},
                                                                    {"Ueli", "de_CH", "none"}}
                                     << "Ueli";
    QTest::newRow("a bare English voice for C")
        << "C" << QList<speech::OfferedVoice>{{"Ellen US", "en-US", "none"}, {"Ellen", "en", "none"}} << "Ellen";
    QTest::newRow("nothing fits: the service's default")
        << "fr_FR" << QList<speech::OfferedVoice>{{"Anna", "de", "none"}, {"Stand-in", "qaa", "none"}} << "";
    QTest::newRow("an unknown language fits no desktop, not even C")
        << "C" << QList<speech::OfferedVoice>{{"Stand-in", "qaa", "none"}} << "";
    QTest::newRow("nothing offered") << "en_US" << QList<speech::OfferedVoice>{} << "";
}

void TestSpeech::choosesTheVoice() {
    QFETCH(QString, desktop);
    QFETCH(QList<speech::OfferedVoice>, offered);
    QFETCH(QString, chosen);
    const std::optional<speech::OfferedVoice> voice = speech::chooseVoice(offered, QLocale(desktop));
    QCOMPARE(voice ? voice->name : QString(), chosen);
}

void TestSpeech::speaksWithTheChosenVoice_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("offered"); // name:language
    QTest::addColumn<QString>("chosen");      // empty: no voice set, the service's default speaks

    QTest::newRow("no language at all takes English") << "C" << QStringList{"Anna:de", "Ellen:en"} << "Ellen";
    QTest::newRow("the language's family comes before English")
        << "de_AT" << QStringList{"Claire:fr", "Ellen:en", "Ueli:de-CH"} << "Ueli";
    QTest::newRow("English comes before any other") << "fr_FR" << QStringList{"Anna:de", "Ellen:en"} << "Ellen";
    QTest::newRow("none fits") << "fr_FR" << QStringList{"Anna:de"} << "";
    QTest::newRow("none offered") << "en_US" << QStringList{} << "";
}

void TestSpeech::speaksWithTheChosenVoice() {
    QFETCH(QString, desktop);
    QFETCH(QStringList, offered);
    QFETCH(QString, chosen);
    m_daemon.voices.clear();
    for (const QString& voice : std::as_const(offered))
        m_daemon.voices.append({voice.section(':', 0, 0), voice.section(':', 1)});
    m_daemon.voice.clear();
    QLocale::setDefault(QLocale(desktop));
    const qsizetype commandsBefore = m_daemon.commands.size();

    RealSpeaker speaker;
    QSignalSpy problems(&speaker, &Speaker::problem);
    const qsizetype before = m_daemon.texts.size();
    speaker.speak("Cut your losses.");
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.size(), before + 1, 10'000);
    QCOMPARE(m_daemon.texts.last(), "Cut your losses.");
    QCOMPARE(m_daemon.voice, chosen);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0).value(0).toString()));
    // The service's rate, pitch and volume are left as they are.
    for (const QString& command : m_daemon.commands.mid(commandsBefore))
        QVERIFY2(!command.contains(QRegularExpression("^SET \\S+ (RATE|PITCH|PITCH_RANGE|VOLUME) ",
                                                      QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(command));
    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
}

void TestSpeech::preparedBeforeTheFirstText() {
    // A service as slow to list its voices as speech-dispatcher with all of espeak-ng's.
    m_daemon.voices = standInVoices(espeakVoices(60));
    m_daemon.voiceListDelayMs = 1500;
    m_daemon.voice.clear();
    QLocale::setDefault(QLocale("en_US"));
    const qsizetype commandsBefore = m_daemon.commands.size();

    // As the main window opens: the voices are asked for while this thread goes on.
    speech::prepare();
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.commands.mid(commandsBefore).contains("LIST SYNTHESIS_VOICES"), 10'000);
    QVERIFY(m_daemon.voice.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.voice, "English (America)", 10'000);
    QVERIFY(!m_daemon.commands.mid(commandsBefore).contains("SPEAK", Qt::CaseInsensitive));

    // Start: the text goes straight to the service, with nothing to set up first.
    const qsizetype commandsPrepared = m_daemon.commands.size();
    speech::speaker()->speak("First reminder.");
    QTRY_COMPARE(m_daemon.texts.last(), "First reminder.");
    const QStringList sent = m_daemon.commands.mid(commandsPrepared);
    QVERIFY2(sent.size() <= 2 && sent.last().toUpper() == "SPEAK", qPrintable(sent.join(" | ")));
    m_daemon.finishSpeaking();
    speech::shutDown();
}

void TestSpeech::lostDuringATextIsNoticed() {
    RealSpeaker speaker;
    QSignalSpy problems(&speaker, &Speaker::problem);
    speaker.speak("Spoken when the service dies.");
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.last(), "Spoken when the service dies.", 10'000);
    QTRY_VERIFY(m_daemon.isSpeaking());

    // The end of the text never comes; the loss is told within seconds, not after the text's give-up time.
    m_daemon.stop();
    QTRY_COMPARE_WITH_TIMEOUT(problems.size(), 1, 3'000);
    const QString cause = problems.first().first().toString();
    QCOMPARE(cause, "the connection to the speech service was lost");
    QVERIFY(!speaker.isSpeaking());

    // Back: the next reminder is spoken, and nobody is told again.
    QVERIFY(m_daemon.start());
    speaker.speak("Spoken again.");
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.last(), "Spoken again.", 10'000);
    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
    QCOMPARE(problems.size(), 1);
}

void TestSpeech::serviceComesBack() {
    RealSpeaker speaker;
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

    // Gone while the speaker holds a connection that worked: told once, however long it stays away.
    m_daemon.stop();
    const qsizetype before = m_daemon.texts.size();
    speaker.speak("During one.");
    speaker.speak("During two.");
    QTRY_COMPARE_WITH_TIMEOUT(problems.size(), 1, 10'000);
    const QString cause = problems.first().first().toString();
    QVERIFY2(!cause.isEmpty() && !cause.endsWith('.'), qPrintable(cause));
    QTest::qWait(QueuedSpeaker::retryAfterMs * 2);
    QCOMPARE(problems.size(), 1);
    QVERIFY(speaker.isSpeaking());

    // Back: the text that found it gone is spoken by itself within a second or so, then the one behind it.
    QVERIFY(m_daemon.start());
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon.texts.mid(before), QStringList{"During one."}, 3'000);
    m_daemon.finishSpeaking();
    QTRY_COMPARE(m_daemon.texts.mid(before), (QStringList{"During one.", "During two."}));
    m_daemon.finishSpeaking();
    QTRY_VERIFY(!speaker.isSpeaking());
    QVERIFY(settle("After."));
    QCOMPARE(m_daemon.texts.mid(before), (QStringList{"During one.", "During two.", "After."}));
    QCOMPARE(problems.size(), 1);

    // A new outage after speech worked again is news again.
    m_daemon.stop();
    speaker.speak("Second outage.");
    QTRY_COMPARE_WITH_TIMEOUT(problems.size(), 2, 10'000);
    speaker.stop(); // nothing waits for the service any more
    QVERIFY(m_daemon.start());
    QVERIFY(settle("After the second."));
    QCOMPARE(m_daemon.texts.last(), "After the second.");
    QVERIFY(!m_daemon.texts.contains("Second outage."));
    QCOMPARE(problems.size(), 2);
}

void TestSpeech::failureSettlesBeforeItIsTold_data() {
    QTest::addColumn<bool>("began");     // part of the text was heard before the engine failed
    QTest::addColumn<QString>("behind"); // handed over while it was spoken; empty: nothing
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<bool>("speaking");
    QTest::addColumn<bool>("retried"); // the same text is tried again a second later
    QTest::addColumn<QString>("waiting");
    QTest::newRow("never heard: still to be spoken") << false << "" << QStringList{"one"} << true << true << "";
    QTest::newRow("never heard, a newer one behind: it keeps waiting")
        << false << "two" << QStringList{"one"} << true << true << "two";
    QTest::newRow("cut short: not said again") << true << "" << QStringList{"one"} << false << false << "";
    QTest::newRow("cut short, a newer one behind: tried at once")
        << true << "two" << QStringList{"one", "two"} << true << false << "";
}

// The user's message may hold the event loop for as long as it is open: everything has moved on before it shows.
void TestSpeech::failureSettlesBeforeItIsTold() {
    QFETCH(bool, began);
    QFETCH(QString, behind);
    QFETCH(QStringList, said);
    QFETCH(bool, speaking);
    QFETCH(bool, retried);
    QFETCH(QString, waiting);
    auto* engine = new FakeEngine;
    QueuedSpeaker speaker(engine);
    const auto* retry = speaker.findChild<QTimer*>("retry");
    const auto* giveUp = speaker.findChild<QTimer*>("giveUp");
    QSignalSpy silent(&speaker, &Speaker::silent);
    QStringList seenWhileTold;
    connect(&speaker, &Speaker::problem, this, [&](const QString& cause) {
        seenWhileTold << cause << QString::number(speaker.isSpeaking()) << QString::number(retry->isActive())
                      << speaker.waiting() << QString::number(silent.size());
    });
    speaker.speak("one");
    if (began)
        engine->begin();
    if (!behind.isEmpty())
        speaker.speak(behind);

    engine->fail("the connection to the speech service was lost");

    QCOMPARE(seenWhileTold, (QStringList{"the connection to the speech service was lost", QString::number(speaking),
                                         QString::number(retried), waiting, QString::number(!speaking)}));
    QCOMPARE(engine->said, said);
    QCOMPARE(speaker.isSpeaking(), speaking);
    QCOMPARE(speaker.waiting(), waiting);
    QCOMPARE(retry->isActive(), retried);
    QCOMPARE(retry->interval(), QueuedSpeaker::retryAfterMs);
    // The give-up time is for a service that takes a text and never finishes it, not for one that is away.
    QCOMPARE(giveUp->isActive(), speaking && !retried);
}

void TestSpeech::notHeardIsTriedAgain() {
    auto* engine = new FakeEngine;
    QueuedSpeaker speaker(engine);
    QSignalSpy problems(&speaker, &Speaker::problem);
    QSignalSpy silent(&speaker, &Speaker::silent);
    speaker.speak("one");
    engine->fail("the speech service is not running and can't be started");
    speaker.speak("two");
    QTRY_COMPARE_WITH_TIMEOUT(engine->said, (QStringList{"one", "one"}), 3'000);

    // Still away: tried again, and not told again.
    engine->fail("the speech service is not running and can't be started");
    QTRY_COMPARE_WITH_TIMEOUT(engine->said, (QStringList{"one", "one", "one"}), 3'000);
    QCOMPARE(problems.size(), 1);
    QVERIFY(silent.isEmpty());

    // Back: spoken, then what waited behind it, and no timer is left running.
    engine->begin();
    engine->end();
    QCOMPARE(engine->said, (QStringList{"one", "one", "one", "two"}));
    engine->begin();
    engine->end();
    QVERIFY(!speaker.isSpeaking());
    QCOMPARE(silent.size(), 1);
    for (const QTimer* timer : speaker.findChildren<QTimer*>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));

    // Stop drops a text that waits for the service.
    speaker.speak("three");
    engine->fail("the speech service is not running and can't be started");
    speaker.stop();
    QVERIFY(!speaker.isSpeaking());
    for (const QTimer* timer : speaker.findChildren<QTimer*>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
}

void TestSpeech::startAndStopInTheWindow() {
    TestFolder folder;
    QVERIFY(folder.createDatabase());
    {
        Peek peek(folder.dbFile());
        QVERIFY(peek.exec("UPDATE Nag SET OnOff = 'on'"));
    }
    FakeSpeaker speaker;
    App app(folder.context());
    OpenMain main(app);
    // Opening the window gets speech ready.
    QTRY_COMPARE(speaker.prepares, 1); // once the window is drawn

    QTest::mouseClick(main.pbStart, Qt::LeftButton);
    QCOMPARE(main.pbStart->text(), "Stop");
    QCOMPARE(speaker.spoken.size(), 1);
    QCOMPARE(speaker.stops, 0);

    QTest::mouseClick(main.pbStart, Qt::LeftButton);
    QCOMPARE(main.pbStart->text(), "Start");
    QCOMPARE(speaker.stops, 1);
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
    const auto* giveUp = speaker.findChild<QTimer*>("giveUp");
    QVERIFY(giveUp);
    QVERIFY(giveUp->isActive());
    QCOMPARE(qint64(giveUp->interval()), ms);
}

// Reminders of mixed lengths, read by a slow voice at a one-second interval: the long ones take longer than the
// interval, and each reminder due meanwhile follows as soon as the one before ends.
void TestSpeech::everyReminderHeardInTurn() {
    const QStringList reminders{"Plan the trade.", "Never add to a losing position, however sure of it you are.",
                                "Cut losses.", "Let the winners run until the market says otherwise, not before."};
    m_daemon.msPerCharacter = 25; // about 0.3 s for the short ones, 1.5 s and more for the long ones
    SpokenWindow window(reminders);
    OpenMain& main = window.main;
    QElapsedTimer clock;
    QList<qint64> arrived;
    const QObject scope; // the connections end with the test
    connect(&m_daemon, &StandInSpeechd::textReceived, &scope, [&] { arrived.append(clock.elapsed()); });
    const qsizetype before = m_daemon.texts.size();

    clock.start();
    main.pbStart->click();
    constexpr int rounds = 3;
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.texts.size() - before >= rounds * reminders.size(), 30'000);
    main.pbStart->click();

    QStringList expected;
    for (int i = 0; i < rounds; ++i)
        expected += reminders;
    QCOMPARE(m_daemon.texts.mid(before, expected.size()), expected);
    QVERIFY(m_daemon.cutOff.size() <= 1); // Stop alone cuts off, the reminder heard at the time
    for (int i = 1; i < expected.size(); ++i) {
        const qint64 gap = arrived.at(i) - arrived.at(i - 1);
        const qint64 spokenMs = m_daemon.msPerCharacter * expected.at(i - 1).size();
        // A short one leaves the rest of the interval; a long one is followed as soon as it ends.
        QVERIFY2(gap >= std::max<qint64>(900, spokenMs), qPrintable(QString::number(gap)));
        QVERIFY2(gap <= std::max<qint64>(1000, spokenMs) + 500, qPrintable(QString::number(gap)));
    }
}

// The service ends in the middle of a long reminder, just after the next one fell due, and is back a second later;
// the user leaves the message open.
void TestSpeech::speechBackSoonAfterALostService() {
    const QStringList reminders{"A long reminder that the service is still reading when it goes away for a moment.",
                                "Spoken when it is back.", "And on."};
    m_daemon.msPerCharacter = 60; // the first takes about five seconds, the others one and a half or less
    SpokenWindow window(reminders);
    OpenMain& main = window.main;
    QElapsedTimer sinceStart;
    qint64 heardAgainMs = -1;
    const QObject scope; // the connections end with the test
    connect(&m_daemon, &StandInSpeechd::textReceived, &scope, [&](const QString& text) {
        if (text == reminders.at(1) && heardAgainMs < 0)
            heardAgainMs = sinceStart.elapsed();
    });
    // As a modal message box left open: its own event loop runs until the test has seen what it waits for.
    bool toldWhileOpen = false;
    connect(&window.speaker, &Speaker::problem, &scope, [&] {
        toldWhileOpen = true;
        (void)QTest::qWaitFor([&] { return heardAgainMs >= 0; }, 10'000);
    });

    sinceStart.start();
    main.pbStart->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.texts.endsWith(reminders.at(0)), 10'000);
    QTest::qWait(static_cast<int>(1'200 - sinceStart.elapsed())); // the second is due a second after Start
    QVERIFY(m_daemon.isSpeaking());
    const qsizetype before = m_daemon.texts.size();
    m_daemon.stop();
    QTimer::singleShot(1'000, &scope, [this] { m_daemon.start(); });

    QTRY_VERIFY_WITH_TIMEOUT(heardAgainMs >= 0, 10'000);
    QVERIFY(toldWhileOpen);
    const qint64 afterDueMs = heardAgainMs - 1'000;
    QVERIFY2(afterDueMs < 3'000, qPrintable(QString::number(afterDueMs)));
    QCOMPARE(MessageBox::shown(), QStringList{"The reminders can't be spoken: the connection to the speech service was "
                                              "lost. Speech will be tried again."});
    // What was heard of the long one is not said again; the cycle goes on in turn.
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.texts.size() >= before + 2, 5'000);
    QCOMPARE(m_daemon.texts.mid(before, 2), (QStringList{reminders.at(1), reminders.at(2)}));
    main.pbStart->click();
}

KESTRELVANE_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
