#include "VoiceChoice.h"

#include <algorithm>
#include <QRegularExpression>
#include <tuple>

namespace {
struct Tag {
    QLocale::Language language = QLocale::AnyLanguage;
    QString script;    // title case ("Latn"); empty when the tag names none
    QString territory; // upper case; empty when the tag names none
};

Tag parse(const QString& tag) {
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    const QStringList parts = tag.split(separator);
    Tag parsed;
    parsed.language = QLocale::codeToLanguage(parts.value(0).toLower());
    // A script is a subtag of four letters after the language, the territory the first subtag of two letters or
    // three digits.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (i == 1 && part.size() == 4 && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); })) {
            parsed.script = part.left(1).toUpper() + part.mid(1).toLower(); // as Qt spells it: Latn
            continue;
        }
        const bool letters = part.size() == 2 && part.at(0).isLetter() && part.at(1).isLetter();
        const bool digits =
            part.size() == 3 && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
        if (letters || digits) {
            parsed.territory = part.toUpper();
            break;
        }
        if (part.size() == 1)
            break; // an extension or private use: what follows is no territory
    }
    return parsed;
}

QString territoryCode(QLocale::Territory territory) {
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToCode(territory).toUpper();
}
} // namespace

std::optional<speech::OfferedVoice> speech::chooseVoice(const QList<OfferedVoice>& offered, const QLocale& desktop) {
    const bool bare = desktop.language() == QLocale::C || desktop.language() == QLocale::AnyLanguage;
    const QLocale::Language wanted = bare ? QLocale::English : desktop.language();
    const QString desktopTerritory = bare ? QString() : territoryCode(desktop.territory());
    // The script the desktop's text is written in: a voice for another one (English in the Shavian alphabet, Persian
    // in Latin letters) reads it wrongly or not at all.
    const QLocale::Script desktopScript = bare ? QLocale(QLocale::English).script() : desktop.script();

    // Lower is better: the language, then a voice for the desktop's script before one for another script, then how
    // well the territory fits, then a plain voice before a variation.
    using Rank = std::tuple<int, int, int, int>;
    std::optional<Rank> best;
    std::optional<OfferedVoice> chosen;
    for (const OfferedVoice& voice : offered) {
        const Tag tag = parse(voice.language);
        int language;
        if (tag.language == wanted)
            language = 0;
        else if (tag.language == QLocale::English)
            language = 1;
        else
            continue;
        // Without the desktop's territory: the language as such, then where it is mainly spoken (en: US).
        const QString main = territoryCode(QLocale(tag.language).territory());
        int territory = 3;
        if (!desktopTerritory.isEmpty() && tag.territory == desktopTerritory)
            territory = 0;
        else if (tag.territory.isEmpty())
            territory = 1;
        else if (tag.territory == main)
            territory = 2;
        const QLocale::Script expected = language == 0 ? desktopScript : QLocale(tag.language).script();
        const int script = tag.script.isEmpty() || QLocale::codeToScript(tag.script) == expected ? 0 : 1;
        const Rank rank{language, script, territory,
                        voice.variant == QLatin1String("none") || voice.variant.isEmpty() ? 0 : 1};
        if (!best || rank < *best) {
            best = rank;
            chosen = voice;
        }
    }
    return chosen;
}
