// The stand-in speech daemon as a program of its own, to point the real program at under Xvfb:
//   standin_speechd SOCKET [SPEAKING_MS]
// then start the program with SPEECHD_ADDRESS=unix_socket:SOCKET. Prints each text it is given with the time it
// arrived, each CANCEL or STOP with the clients it applies to, and each text that one cut off. The lines "stop" and
// "start" on its standard input make it go away and come back, as a speech service that ends and is started again.
// While it is away, the program's libspeechd tries to start the real daemon in its place unless that is forbidden
// (DisableAutoSpawn in $XDG_CONFIG_HOME/speech-dispatcher/speechd.conf of the program).
#include "StandInSpeechd.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSocketNotifier>
#include <unistd.h>

namespace {
void say(const QString& line) {
    std::printf("%s %s\n", qPrintable(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)), qPrintable(line));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: standin_speechd SOCKET [SPEAKING_MS]\n");
        return 2;
    }
    QFile::remove(args.at(1));
    StandInSpeechd daemon(args.at(1));
    daemon.autoFinishMs = args.size() > 2 ? args.at(2).toInt() : 2000;
    QObject::connect(&daemon, &StandInSpeechd::textReceived, [&daemon](const QString& text) {
        say(QStringLiteral("spoken: %1 (cut off so far: %2)").arg(text).arg(daemon.cutOff.size()));
    });
    QObject::connect(&daemon, &StandInSpeechd::cancelReceived, [](const StandInSpeechd::Cancel& cancel) {
        QStringList clients;
        for (int client : cancel.appliesTo)
            clients.append(QString::number(client));
        say(QStringLiteral("%1 from client %2, applies to: %3")
                .arg(cancel.command)
                .arg(cancel.from)
                .arg(clients.join(QLatin1Char(' '))));
    });
    QObject::connect(&daemon, &StandInSpeechd::textCutOff,
                     [](const QString& text) { say(QStringLiteral("CUT OFF: %1").arg(text)); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&daemon, &input] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false); // no more input; keep serving
            return;
        }
        const QList<QByteArray> lines = QByteArray(buffer, n).split('\n');
        for (const QByteArray& line : lines) {
            if (line.trimmed() == "stop") {
                daemon.stop();
                say(QStringLiteral("stopped"));
            } else if (line.trimmed() == "start") {
                say(daemon.start() ? QStringLiteral("started") : QStringLiteral("cannot listen again"));
            }
        }
    });
    return app.exec();
}
