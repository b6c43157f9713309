#pragma once

#include <optional>
#include <QByteArray>
#include <QStringList>

// The reminders a text file holds: one per non-blank line, with its line ending and surrounding spaces
// trimmed, in the file's order. Nothing when the bytes are not UTF-8 text (a NUL byte, an invalid
// sequence): such a file is no list of reminders.
std::optional<QStringList> remindersFromText(const QByteArray& bytes);
