#pragma once

#include "Quiet.h"

#include <array>
#include <QDBusConnection>
#include <QVariantMap>

class QDBusServiceWatcher;

// Quiet as the desktop tells it on a session bus: while a screen saver reports the screen locked
// (org.freedesktop.ScreenSaver or org.gnome.ScreenSaver) or the notification server reports do-not-disturb
// (its Inhibited property). A service that is not on the bus counts as not quiet; services that come and go
// are followed. Every question to the bus is asynchronous, so a service that hangs cannot hang the program,
// and none of them is started on our account.
class DesktopQuiet : public Quiet {
    Q_OBJECT

public:
    explicit DesktopQuiet(const QDBusConnection& bus, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DesktopQuiet)

    bool isQuiet() const override { return m_quiet; }

private slots:
    void freedesktopActiveChanged(bool active);
    void gnomeActiveChanged(bool active);
    void notificationPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                       const QStringList& invalidated);

private:
    enum Source { FreedesktopScreenSaver, GnomeScreenSaver, Notifications, SourceCount };
    struct State {
        bool on = false;
        // Counts the changes the service announced: an answer to a question asked before the latest change
        // is out of date.
        int changes = 0;
    };

    void ask(Source source);
    void changed(Source source, bool on);
    void ownerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher = nullptr;
    std::array<State, SourceCount> m_states{};
    bool m_quiet = false;
};
