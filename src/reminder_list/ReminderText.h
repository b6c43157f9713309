#pragma once

#include "store/Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The longest line an import takes as a reminder: a reminder is one short rule to be spoken, and a line far
// beyond it (a file that is no list of rules) would make the list slow to show.
inline constexpr qsizetype kReminderLineLimit = 10'000;

// The reminders a text file holds: one per non-blank line, with its line ending (LF, CRLF or a lone CR) and
// surrounding spaces trimmed, in the file's order. Refused (Error::Kind::File) when the bytes are not UTF-8 text
// (a NUL byte, an invalid sequence): such a file is no list of reminders, "the file is not UTF-8 text"; and when a
// line is longer than kReminderLineLimit characters, "line N is longer than 10000 characters, the most a reminder
// may have".
Result<QStringList> remindersFromText(const QByteArray& bytes);
