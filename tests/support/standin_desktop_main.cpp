// The stand-in desktop as a program of its own, to lock the screen under the real program's nose under Xvfb:
//   standin_desktop
// on the session bus of DBUS_SESSION_BUS_ADDRESS it is the freedesktop screen saver and the notification
// server. The lines "lock", "unlock", "inhibit" (do-not-disturb), "allow", "leave" and "appear" on its
// standard input change what they tell; each change is printed with the time it was made.
#include "StandInDesktop.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <unistd.h>

using testsupport::StandInDesktop;

namespace {
void say(const QString& line) {
    std::printf("%s %s\n", qPrintable(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)), qPrintable(line));
    std::fflush(stdout);
}
} // namespace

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

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false); // no more input; keep serving
            return;
        }
        for (const QByteArray& raw : QByteArray(buffer, n).split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line == "lock" || line == "unlock")
                desktop.setLocked(line == "lock");
            else if (line == "inhibit" || line == "allow")
                desktop.setInhibited(line == "inhibit");
            else if (line == "leave")
                for (const QString& service : services)
                    desktop.leave(service);
            else if (line == "appear")
                for (const QString& service : services)
                    desktop.appear(service);
            else
                continue;
            say(QString::fromLatin1(line));
        }
    });
    return app.exec();
}
