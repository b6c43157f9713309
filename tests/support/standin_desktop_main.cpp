// The stand-in desktop as a program of its own, to lock the screen under the real program's nose under Xvfb:
//   standin_desktop
// on the session bus of DBUS_SESSION_BUS_ADDRESS it is the freedesktop screen saver and the notification
// server. The lines "lock", "unlock", "inhibit" (do-not-disturb), "allow", "leave" and "appear" on its
// standard input change what they tell; each change is printed with the time it was made.
#include "StandInConsole.h"
#include "StandInDesktop.h"

#include <cstdio>
#include <QCoreApplication>

using testsupport::say;
using testsupport::StandInDesktop;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no session bus\n");
        return 2;
    }
    StandInDesktop desktop(bus);
    const QStringList services{StandInDesktop::kFreedesktopScreenSaver, StandInDesktop::kNotifications};
    for (const QString& service : services)
        say(desktop.appear(service) ? QStringLiteral("on the bus: %1").arg(service)
                                    : QStringLiteral("taken: %1").arg(service));

    testsupport::readCommands(&app, [&](const QByteArray& command) {
        if (command == "lock" || command == "unlock")
            desktop.setLocked(command == "lock");
        else if (command == "inhibit" || command == "allow")
            desktop.setInhibited(command == "inhibit");
        else if (command == "leave")
            for (const QString& service : services)
                desktop.leave(service);
        else if (command == "appear")
            for (const QString& service : services)
                desktop.appear(service);
        else
            return;
        say(QString::fromLatin1(command));
    });
    return app.exec();
}
