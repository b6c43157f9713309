// The stand-in speech daemon as a program of its own, to point the real program at under Xvfb:
//   standin_speechd SOCKET [SPEAKING_MS]
// then start the program with SPEECHD_ADDRESS=unix_socket:SOCKET. Prints each text it is given with the time it
// arrived, each CANCEL or STOP with the clients it applies to, and each text that one cut off. The lines "stop" and
// "start" on its standard input make it go away and come back, as a speech service that ends and is started again.
// While it is away, the program's libspeechd tries to start the real daemon in its place unless that is forbidden
// (DisableAutoSpawn in $XDG_CONFIG_HOME/speech-dispatcher/speechd.conf of the program).
#include "StandInConsole.h"
#include "StandInSpeechd.h"

#include <cstdio>
#include <QCoreApplication>
#include <QFile>

using testsupport::say;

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

    testsupport::readCommands(&app, [&daemon](const QByteArray& command) {
        if (command == "stop") {
            daemon.stop();
            say(QStringLiteral("stopped"));
        } else if (command == "start") {
            say(daemon.start() ? QStringLiteral("started") : QStringLiteral("cannot listen again"));
        }
    });
    return app.exec();
}
