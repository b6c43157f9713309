#pragma once

#include <optional>
#include <QList>
#include <QLocale>
#include <QString>

namespace speech {

// A voice as the speech service lists it.
struct OfferedVoice {
    QString name;
    QString language; // a language tag: "en", "en-US", "en-GB-x-rp"
    QString variant;  // "none" for a voice as it is, else a variation of another voice
};

// The voice that reads best to a desktop in the given locale: its language and territory first, then its
// language, then English (for a C or POSIX desktop, English at once); within a language a voice for another script
// than the desktop's (a tag such as en-Shaw) only where the language has no other, and a plain voice before its
// variations. None when no voice fits: the service's own default then speaks.
std::optional<OfferedVoice> chooseVoice(const QList<OfferedVoice>& offered, const QLocale& desktop);

} // namespace speech
