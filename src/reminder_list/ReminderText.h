#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

// The longest line an import takes as a reminder: a reminder is one short rule to be spoken, and a line far
// beyond it (a file that is no list of rules) would make the list slow to show.
inline constexpr qsizetype kReminderLineLimit = 10'000;

// The reminders a text file holds: one per non-blank line, with its line ending (LF, CRLF or a lone CR) and
// surrounding spaces trimmed, in the file's order. Nothing when the bytes are not UTF-8 text (a NUL byte, an
// invalid sequence): such a file is no list of reminders; nor when a line is longer than kReminderLineLimit
// characters. Then error, when given, says why: "the file is not UTF-8 text", or "line N is longer than 10000
// characters, the most a reminder may have".
std::optional<QStringList> remindersFromText(const QByteArray& bytes, QString* error = nullptr);
