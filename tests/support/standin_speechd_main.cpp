// The stand-in speech daemon as a program of its own, to point the real program at under Xvfb:
//   standin_speechd SOCKET [SPEAKING_MS]
// then start the program with SPEECHD_ADDRESS=unix_socket:SOCKET. Prints each text it is given with the
// time it arrived, and each text that a cancel cut off.
#include "StandInSpeechd.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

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
        std::printf("%s spoken: %s (cut off so far: %lld)\n",
                    qPrintable(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)), qPrintable(text),
                    static_cast<long long>(daemon.cutOff.size()));
        std::fflush(stdout);
    });
    QObject::connect(&daemon, &StandInSpeechd::textCutOff, [](const QString& text) {
        std::printf("%s CUT OFF: %s\n", qPrintable(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)),
                    qPrintable(text));
        std::fflush(stdout);
    });
    return app.exec();
}
