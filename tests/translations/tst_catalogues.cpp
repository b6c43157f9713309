// The catalogues against the code: each language's catalogue holds exactly the texts the code marks for
// translation, every one translated with the placeholders, mnemonic and line breaks of its English text; the
// catalogue is chosen from the desktop's languages, and the program answers --help in the desktop's language.
#include "app/Translations.h"
#include "cycle/NextReminder.h"
#include "reminder_list/ReminderList.h"
#include "reminder_list/ReminderText.h"
#include "support/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

// The key is "context / source", with " (disambiguation)" added when there is one, so the same
// source in two contexts, or with two disambiguations, counts as two texts.
QString key(const CatalogueMessage& m) {
    return m.context + QStringLiteral(" / ") + m.source +
           (m.disambiguation.isEmpty() ? QString() : " (" + m.disambiguation + ")");
}

// %1 and %L1 are the same argument, %n and %Ln the same count.
QStringList placeholders(const QString& text) {
    // Only the digit or n is captured and collected in a set, so "%L1 of %2 and %1" gives "1",
    // "2"; sorting makes the order in which they are written irrelevant.
    static const QRegularExpression marker(QStringLiteral("%L?([1-9]|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    QStringList sorted(found.begin(), found.end());
    sorted.sort();
    return sorted;
}

bool hasMnemonic(const QString& text) {
    // True when the text marks a letter with & as its mnemonic.
    return !QKeySequence::mnemonic(text).isEmpty();
}

} // namespace

// Four of the six tests run once for each shipped language, through languageRows(); the other two
// have rows of their own.
class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void holdsEveryTextOfTheCode_data();
    void holdsEveryTextOfTheCode();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void countdownInEveryLanguage_data();
    void countdownInEveryLanguage();
    void refusalsInEveryLanguage_data();
    void refusalsInEveryLanguage();
    void languageChosenFromTheDesktops_data();
    void languageChosenFromTheDesktops();
    void helpInTheDesktopsLanguage_data();
    void helpInTheDesktopsLanguage();

private:
    static void languageRows();
};

// Each row is named after its language code.
void TestCatalogues::languageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCatalogues::holdsEveryTextOfTheCode_data() {
    languageRows();
}

void TestCatalogues::holdsEveryTextOfTheCode() {
    // lupdate brings a copy of the catalogue up to the code: what it adds is a text the catalogue lacks, what it
    // drops a text the code no longer has.
    QFETCH(QString, language);
    // lupdate works on a copy in a temporary folder, so the committed catalogue is never changed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(catalogueFile(language)).fileName());
    QVERIFY(QFile::copy(catalogueFile(language), copy));
    QProcess lupdate;
    // -no-obsolete drops texts the code no longer has instead of keeping them marked, and
    // "-locations none" keeps source positions out, so only the texts themselves differ.
    lupdate.start(QStringLiteral(KESTRELVANE_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral(KESTRELVANE_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
    // lupdate must finish within 60 seconds, or the test fails.
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    QSet<QString> committed;
    for (const CatalogueMessage& m : readCatalogue(catalogueFile(language)))
        committed.insert(key(m));
    QSet<QString> code;
    for (const CatalogueMessage& m : readCatalogue(copy))
        code.insert(key(m));
    // An empty set means the copy held nothing readable, which would otherwise report every
    // committed text as gone.
    QVERIFY(!code.isEmpty());
    // The texts of the code minus the committed ones are what lupdate added; the reverse
    // difference is what it dropped.
    const QStringList missing = QSet(code).subtract(committed).values();
    const QStringList gone = QSet(committed).subtract(code).values();
    QVERIFY2(missing.isEmpty(), qPrintable("not in the catalogue: " + missing.join(QStringLiteral("; "))));
    QVERIFY2(gone.isEmpty(), qPrintable("no longer in the code: " + gone.join(QStringLiteral("; "))));
}

void TestCatalogues::everyTextTranslated_data() {
    languageRows();
}

void TestCatalogues::everyTextTranslated() {
    QFETCH(QString, language);
    const QList<CatalogueMessage> messages = readCatalogue(catalogueFile(language));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const CatalogueMessage& m : messages) {
        // Any type mark on a message counts as a fault and is reported together with its key.
        if (!m.type.isEmpty())
            faults.append(m.type + QStringLiteral(": ") + key(m));
        // A plural message has one translation per form, and each form is checked on its own.
        for (const QString& t : m.translations) {
            const QStringList want = placeholders(m.source);
            QStringList got = placeholders(t);
            // Arabic says one and two in words, without the number.
            if (m.numerus && language == QLatin1String("ar") && !got.contains(QLatin1String("n"))) {
                got.append(QStringLiteral("n"));
                got.sort();
            }
            // An empty translation is reported once, as empty, and not a second time for its
            // missing placeholders.
            if (t.isEmpty())
                faults.append(QStringLiteral("empty: ") + key(m));
            else if (got != want)
                faults.append(QStringLiteral("placeholders %1 for %2: %3").arg(got.join(','), want.join(','), key(m)));
            // Either both texts have a mnemonic or neither does.
            if (hasMnemonic(t) != hasMnemonic(m.source))
                faults.append(QStringLiteral("mnemonic: ") + key(m));
            // A translation must have as many line breaks as its source.
            if (t.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
                faults.append(QStringLiteral("line breaks: ") + key(m));
        }
        // A message with no translation at all still gets a fault of its own.
        if (m.translations.isEmpty())
            faults.append(QStringLiteral("no translation: ") + key(m));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestCatalogues::countdownInEveryLanguage_data() {
    languageRows();
}

void TestCatalogues::countdownInEveryLanguage() {
    // Every count the countdown may show, a tick past the deadline (negative) included, in a form of its own.
    QFETCH(QString, language);
    // The English text is read before the catalogue is loaded; the last check compares against it,
    // since the same text would mean the language did not take effect.
    const QString english = cycle::countdownText(5);
    const Translations translations({language}, QStringLiteral(KESTRELVANE_TRANSLATIONS_DIR));
    // Translations reports the requested language only when its catalogue was found.
    QCOMPARE(translations.language(), language);
    // The counts cover one past the deadline, zero, one, two and several sizes up to three digits,
    // so that every plural form a language has is shown.
    for (const int seconds : {-1, 0, 1, 2, 5, 21, 111, 998}) {
        const QString text = cycle::countdownText(seconds);
        // A % left in the text means a placeholder was not filled.
        QVERIFY2(!text.contains(QLatin1Char('%')), qPrintable(text));
        // A text that still begins in English means the count took no translation.
        QVERIFY2(!text.startsWith(QLatin1String("Next reminder")), qPrintable(text));
    }
    QVERIFY(cycle::countdownText(5) != english);
}

void TestCatalogues::refusalsInEveryLanguage_data() {
    languageRows();
}

void TestCatalogues::refusalsInEveryLanguage() {
    // A refusal's reason is made where the failure is, so the message and its reason are in one language.
    QFETCH(QString, language);
    const Translations translations({language}, QStringLiteral(KESTRELVANE_TRANSLATIONS_DIR));
    QCOMPARE(translations.language(), language);
    // in() gives the translation of one English source in the language under test, to build the
    // expected messages.
    const auto in = [&](const char* source) { return translationIn(language, QString::fromUtf8(source)); };

    QCOMPARE(ReminderList::addRefusedMessage(Error::categoryGone()),
             in("Someting went wrong. New reminder not added to database. Error: %1")
                 .arg(in("the category no longer exists")));
    // Three bytes with a NUL in the middle; the explicit length keeps the NUL and the byte after
    // it.
    const Result<QStringList> notText = remindersFromText(QByteArray("a\0b", 3));
    QVERIFY(!notText);
    // With a file name the reason comes second, as "%1: %2"; without one, in the next check, the
    // message has only the reason.
    QCOMPARE(ReminderList::importMessage(QStringLiteral("rules.txt"), notText.error()),
             in("Couldn't import reminders. Error: %1: %2")
                 .arg(QStringLiteral("rules.txt"), in("the file is not UTF-8 text")));
    QCOMPARE(ReminderList::importMessage(QStringLiteral("rules.txt"), Error::reminderGone()),
             in("Couldn't import reminders. Error: %1").arg(in("the reminder no longer exists")));
}

void TestCatalogues::languageChosenFromTheDesktops_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    const QStringList shipped = translatedLanguages();
    // In the rows, the first desktop language that has a catalogue wins, and an empty result means
    // no catalogue: English, C, or nothing shipped.
    QTest::newRow("German desktop") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("LANGUAGE=de:en on an English desktop") << QStringList{"de", "de-DE", "en", "en-US"} << "de";
    QTest::newRow("English first") << QStringList{"en", "en-US", "de", "de-DE"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("no catalogue for Dutch, German next") << QStringList{"nl-NL", "nl", "de"} << "de";
    QTest::newRow("no catalogue for any") << QStringList{"nl-NL", "sv"} << "";
    // Regional tags must reach a catalogue named by language or by language_region: fr-CA gives
    // fr, pt-PT gives pt_BR and zh-SG gives zh_CN, but zh-TW gives none.
    QTest::newRow("Canadian French: French") << QStringList{"fr-CA", "fr-Latn-CA"} << "fr";
    QTest::newRow("Brazil") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    QTest::newRow("Portugal: Brazilian Portuguese") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt_BR";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
    QTest::newRow("Singapore: Simplified Chinese") << QStringList{"zh-SG"} << "zh_CN";
    QTest::newRow("Taiwan: not Simplified Chinese") << QStringList{"zh-TW", "zh-Hant-TW"} << "";
    QTest::newRow("Egypt: Arabic") << QStringList{"ar-EG", "ar-Arab-EG", "ar"} << "ar";
    QTest::newRow("Japanese") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja";
    // An unknown tag is passed over, and the search goes on to the next one.
    QTest::newRow("unknown tag passed over") << QStringList{"xx", "ru-RU"} << "ru";
}

void TestCatalogues::languageChosenFromTheDesktops() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(Translations::choose(uiLanguages, translatedLanguages()), chosen);
}

void TestCatalogues::helpInTheDesktopsLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "Usage: kestrelvane [--help | --version]";
    QTest::newRow("C") << QStringList{"LANG=C"} << "Usage: kestrelvane [--help | --version]";
    QTest::newRow("LANGUAGE=de:en") << QStringList{"LANGUAGE=de:en", "LANG=en_US.UTF-8"}
                                    << "Aufruf: kestrelvane [--help | --version]";
    QTest::newRow("LANGUAGE=en:de") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}
                                    << "Usage: kestrelvane [--help | --version]";
    QTest::newRow("Arabic") << QStringList{"LANG=ar_EG.UTF-8"} << "الاستخدام: kestrelvane [--help | --version]";
    QTest::newRow("Japanese") << QStringList{"LC_MESSAGES=ja_JP.UTF-8", "LANG=en_US.UTF-8"}
                              << "使い方: kestrelvane [--help | --version]";
}

void TestCatalogues::helpInTheDesktopsLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QString, firstLine);
    QProcess program;
    QStringList env;
    // Every LANG* and LC_* variable is removed, including LANGUAGE because it starts with LANG, so
    // only the row's variables decide the language.
    for (const QString& variable : QProcess::systemEnvironment()) {
        if (!variable.startsWith(QLatin1String("LANG")) && !variable.startsWith(QLatin1String("LC_")))
            env.append(variable);
    }
    program.setEnvironment(env + environment);
    program.start(QStringLiteral(KESTRELVANE_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    // Only the first line is compared; section() gives the text before the first line break.
    QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), firstLine);
    // The option names themselves must appear, indented, in every language.
    QVERIFY(out.contains(QLatin1String("  --help ")));
    QVERIFY(out.contains(QLatin1String("  --version ")));
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, which is enough because these tests open no
// windows.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
