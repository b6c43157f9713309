#include "StandInConsole.h"

#include <cstdio>
#include <QDateTime>
#include <QSocketNotifier>
#include <unistd.h>

void testsupport::say(const QString& line) {
    // The time carries milliseconds and stdout is flushed at once, so a test reading through a
    // pipe sees each line as it happens.
    std::printf("%s %s\n", qPrintable(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)), qPrintable(line));
    std::fflush(stdout);
}

void testsupport::readCommands(QObject* owner, std::function<void(const QByteArray& command)> onCommand) {
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, owner);
    QObject::connect(input, &QSocketNotifier::activated, owner, [input, onCommand = std::move(onCommand)] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input->setEnabled(false); // no more input; keep serving
            return;
        }
        // One read may hold several lines; blank lines are dropped.
        for (const QByteArray& line : QByteArray(buffer, n).split('\n'))
            if (!line.trimmed().isEmpty())
                onCommand(line.trimmed());
    });
}
