#include "main_window/Main.h"
#include "app/App.h"
#include "app/AppIcon.h"
#include "app/CommandLine.h"
#include "app/FirstPaint.h"
#include "app/StartUp.h"
#include "app/Translations.h"

#include <cstdio>
#include <QApplication>
#include <QLocale>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
    // Answered before the toolkit starts, so that the switches work where no display can be reached.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!CommandLine::reply(arguments).run) {
        // In the desktop's language, which a core application (no display needed) carries.
        QCoreApplication core(argc, argv);
        const Translations translations(QLocale::system().uiLanguages());
        const CommandLine::Reply reply = CommandLine::reply(arguments);
        std::fputs(reply.out.toLocal8Bit().constData(), stdout);
        std::fputs(reply.err.toLocal8Bit().constData(), stderr);
        return reply.exitCode;
    }
    // Read before the toolkit's platform plugin takes them out of the environment.
    const ActivationToken token = ActivationToken::fromEnvironment();

    QApplication application(argc, argv);
    setProgramIdentity();
    // Before the first text is made: every window, message and menu in the desktop's language.
    const Translations translations(QLocale::system().uiLanguages());

    StartUp start(token);
    if (const StartUp::Outcome outcome = start.run(); outcome != StartUp::Outcome::Run)
        return StartUp::exitCode(outcome);

    App app(start.context());
    // The window first; what it does not need to be drawn follows its first drawing: the icon (looked up in the
    // desktop's icon theme), the tray icon, and answering later starts (which keep trying meanwhile; the lock on the
    // file is held already).
    afterFirstPaint(app.openMainWindow(), [&app, &start] {
        QApplication::setWindowIcon(appIcon());
        app.setTrayAvailable(QSystemTrayIcon::isSystemTrayAvailable());
        app.answerOtherStarts(start.takeInstance());
    });
    return QApplication::exec();
}
