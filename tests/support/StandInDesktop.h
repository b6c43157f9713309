#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStringList>

namespace testsupport {

// A session bus of the test's own: a dbus-daemon started for it and ended with it, so that tests never see
// (or disturb) the desktop they happen to run on.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    Q_DISABLE_COPY_MOVE(PrivateBus)

    // Empty when the daemon could not be started.
    QString address() const { return m_address; }
    // A connection of its own to the bus, closed with the bus.
    QDBusConnection connect(const QString& name);

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// The desktop's screen savers (org.freedesktop.ScreenSaver, org.gnome.ScreenSaver) and notification server
// (org.freedesktop.Notifications with its Inhibited property) as a test scripts them: each answers the
// question for its state and announces a change as the real ones do. A service is on the bus only between
// appear() and leave().
class StandInDesktop : public QDBusVirtualObject {
    Q_OBJECT

public:
    static const QString kFreedesktopScreenSaver;
    static const QString kGnomeScreenSaver;
    static const QString kNotifications;

    explicit StandInDesktop(const QDBusConnection& bus);
    ~StandInDesktop() override;
    Q_DISABLE_COPY_MOVE(StandInDesktop)

    bool appear(const QString& service);
    void leave(const QString& service);
    // The screen savers' state: true while the screen is locked.
    void setLocked(bool locked);
    // The notification server's do-not-disturb.
    void setInhibited(bool inhibited);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusConnection m_bus;
    QStringList m_present;
    bool m_locked = false;
    bool m_inhibited = false;
};

} // namespace testsupport
