#pragma once

#include <functional>
#include <QByteArray>
#include <QString>

class QObject;

// What the stand-in programs share: they tell what happens on standard output and take their cues, one word
// a line, from standard input.
namespace testsupport {
// Prints the line with the time, at once.
void say(const QString& line);
// Calls onCommand with each line (trimmed) that arrives on standard input while the program runs; the
// listener lives as long as owner.
void readCommands(QObject* owner, std::function<void(const QByteArray& command)> onCommand);
} // namespace testsupport
