/*
 * Runs a private dbus-daemon and plays the desktop's screen savers and notification server on it.
 * PrivateBus starts the daemon, reads the address it prints, and closes each connection it handed
 * out before ending the process. StandInDesktop registers itself at each service's path when made,
 * claims a bus name only through appear(), and answers from its own flags. setLocked and
 * setInhibited update those flags and signal only the services that are present.
 */
#include "StandInDesktop.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace testsupport {

namespace {
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// A service's object path and interface: both are spelt like its name.
QString pathOf(const QString& service) {
    // For example, org.freedesktop.ScreenSaver gives /org/freedesktop/ScreenSaver.
    return QLatin1Char('/') + QString(service).replace(QLatin1Char('.'), QLatin1Char('/'));
}
} // namespace

PrivateBus::PrivateBus() {
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    m_daemon.start();
    if (!m_daemon.waitForStarted(5000))
        return;
    // The daemon prints its address as one line; waiting for a whole line avoids reading half of
    // it, and no line within the timeout leaves the address empty.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    // A daemon that has not ended five seconds after the terminate request is killed, and the
    // second wait reaps it.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000))
        m_daemon.kill();
    m_daemon.waitForFinished(5000);
}

QDBusConnection PrivateBus::connect(const QString& name) {
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}

const QString StandInDesktop::kFreedesktopScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString StandInDesktop::kGnomeScreenSaver = QStringLiteral("org.gnome.ScreenSaver");
const QString StandInDesktop::kNotifications = QStringLiteral("org.freedesktop.Notifications");

StandInDesktop::StandInDesktop(const QDBusConnection& bus) : m_bus(bus) {
    for (const QString& service : {kFreedesktopScreenSaver, kGnomeScreenSaver, kNotifications})
        m_bus.registerVirtualObject(pathOf(service), this);
}

StandInDesktop::~StandInDesktop() {
    // Iterates a copy because leave removes names from m_present.
    for (const QString& service : QStringList(m_present))
        leave(service);
    for (const QString& service : {kFreedesktopScreenSaver, kGnomeScreenSaver, kNotifications})
        m_bus.unregisterObject(pathOf(service));
}

bool StandInDesktop::appear(const QString& service) {
    if (!m_bus.registerService(service))
        return false;
    m_present << service;
    return true;
}

void StandInDesktop::leave(const QString& service) {
    m_bus.unregisterService(service);
    m_present.removeAll(service);
}

void StandInDesktop::setLocked(bool locked) {
    m_locked = locked;
    // Each present screen saver sends ActiveChanged on its own interface; an absent one stays
    // silent, but the kept state still answers a later GetActive.
    for (const QString& saver : {kFreedesktopScreenSaver, kGnomeScreenSaver}) {
        if (!m_present.contains(saver))
            continue;
        QDBusMessage signal = QDBusMessage::createSignal(pathOf(saver), saver, QStringLiteral("ActiveChanged"));
        signal << locked;
        m_bus.send(signal);
    }
}

void StandInDesktop::setInhibited(bool inhibited) {
    m_inhibited = inhibited;
    if (!m_present.contains(kNotifications))
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(pathOf(kNotifications), kProperties, QStringLiteral("PropertiesChanged"));
    // PropertiesChanged carries the interface name, the changed properties, and an empty list of
    // invalidated ones.
    signal << kNotifications << QVariantMap{{QStringLiteral("Inhibited"), inhibited}} << QStringList();
    m_bus.send(signal);
}

QString StandInDesktop::introspect(const QString&) const {
    return {};
}

bool StandInDesktop::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    const bool screenSaver = message.interface() == kFreedesktopScreenSaver || message.interface() == kGnomeScreenSaver;
    if (screenSaver && message.member() == QLatin1String("GetActive")) {
        // GetActive is answered with the current lock flag whether or not the name has been
        // claimed.
        connection.send(message.createReply(m_locked));
        return true;
    }
    const QVariantList args = message.arguments();
    // Only a Get for exactly the Notifications interface's Inhibited property is answered; the
    // value is wrapped in a QDBusVariant because Get returns a variant.
    if (message.interface() == kProperties && message.member() == QLatin1String("Get") && args.size() == 2 &&
        args.at(0).toString() == kNotifications && args.at(1).toString() == QLatin1String("Inhibited")) {
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(m_inhibited))));
        return true;
    }
    return false;
}

} // namespace testsupport
