#include "app/App.h"
#include "app/CommandLine.h"
#include "app/SingleInstance.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Answered before the toolkit starts, so that the switches work where no display can be reached.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine::Reply reply = CommandLine::reply(arguments);
    if (!reply.run) {
        std::fputs(reply.out.toLocal8Bit().constData(), stdout);
        std::fputs(reply.err.toLocal8Bit().constData(), stderr);
        return reply.exitCode;
    }
    const ActivationToken token = ActivationToken::fromEnvironment();
    App app(argc, argv);
    app.setActivationToken(token);
    return app.run();
}
