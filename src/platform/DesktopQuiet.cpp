/*
 * Follows three desktop sources on a session bus: two screen savers' active flag and the
 * notification server's Inhibited property. It reports quiet while any of them is on. The
 * constructor watches the services' owners, subscribes to their change signals and asks each once;
 * replies arrive through ask, while signals and owner changes update the state directly. Every
 * update goes through changed, which recomputes the combined flag and emits quietChanged only when
 * it flips. A per-source change counter lets a reply outdated by a later signal or owner change be
 * dropped.
 */
#include "DesktopQuiet.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {
struct Address {
    const char* service;
    const char* path;
    const char* interface;
};

// In the order of DesktopQuiet::Source.
constexpr Address kAddresses[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
    {"org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications"},
};

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kInhibited = QStringLiteral("Inhibited");

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// A property's value comes wrapped as a D-Bus variant; anything but a boolean true counts as false.
bool isTrue(const QVariant& value) {
    // Unwraps recursively, so a Get reply wrapped in QDBusVariant reaches the bool inside; a
    // string "true" or an integer 1 still counts as false.
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return isTrue(value.value<QDBusVariant>().variant());
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}
} // namespace

DesktopQuiet::DesktopQuiet(const QDBusConnection& bus, QObject* parent) : Quiet(parent), m_bus(bus) {
    if (!m_bus.isConnected())
        return; // no session bus: nobody can ask for quiet

    QStringList services;
    for (const Address& a : kAddresses)
        services << text(a.service);
    // Owner changes cover both a service starting and leaving, so one that appears after the
    // program starts is asked then.
    m_watcher = new QDBusServiceWatcher(this);
    m_watcher->setConnection(m_bus);
    m_watcher->setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_watcher->setWatchedServices(services);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &DesktopQuiet::ownerChanged);

    const Address& fdo = kAddresses[FreedesktopScreenSaver];
    m_bus.connect(text(fdo.service), text(fdo.path), text(fdo.interface), QStringLiteral("ActiveChanged"), this,
                  SLOT(freedesktopActiveChanged(bool)));
    const Address& gnome = kAddresses[GnomeScreenSaver];
    m_bus.connect(text(gnome.service), text(gnome.path), text(gnome.interface), QStringLiteral("ActiveChanged"), this,
                  SLOT(gnomeActiveChanged(bool)));
    const Address& notifications = kAddresses[Notifications];
    m_bus.connect(text(notifications.service), text(notifications.path), kProperties,
                  QStringLiteral("PropertiesChanged"), this,
                  SLOT(notificationPropertiesChanged(QString, QVariantMap, QStringList)));

    // Until these replies arrive, every source counts as off and isQuiet() is false.
    for (int source = 0; source < SourceCount; ++source)
        ask(static_cast<Source>(source));
}

void DesktopQuiet::ask(Source source) {
    const Address& a = kAddresses[source];
    QDBusMessage question =
        source == Notifications
            ? QDBusMessage::createMethodCall(text(a.service), text(a.path), kProperties, QStringLiteral("Get"))
            : QDBusMessage::createMethodCall(text(a.service), text(a.path), text(a.interface),
                                             QStringLiteral("GetActive"));
    if (source == Notifications)
        question << text(a.interface) << kInhibited;
    // Asking must not start a service that is not running.
    question.setAutoStartService(false);

    // Captured now and compared in the reply: asked when the counter is 2, a signal raising it to
    // 3 before the reply makes the reply's older value be dropped.
    const int changesSoFar = m_states[source].changes;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(question), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, source, changesSoFar](QDBusPendingCallWatcher* w) {
                // Each question owns a watcher parented to this object; deleting it after the
                // reply keeps watchers from piling up.
                w->deleteLater();
                const QDBusMessage reply = w->reply();
                // An error (no such service, no such property) leaves the state as it is: false unless told otherwise.
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                    return;
                if (m_states[source].changes != changesSoFar)
                    return;
                changed(source, isTrue(reply.arguments().constFirst()));
            });
}

void DesktopQuiet::changed(Source source, bool on) {
    m_states[source].on = on;
    bool quiet = false;
    // Any one source on is enough to make the desktop quiet.
    for (const State& s : m_states)
        quiet = quiet || s.on;
    // Repeated equal states, such as two sources both reporting on, emit nothing.
    if (quiet == m_quiet)
        return;
    m_quiet = quiet;
    emit quietChanged(quiet);
}

void DesktopQuiet::ownerChanged(const QString& service, const QString&, const QString& newOwner) {
    for (int source = 0; source < SourceCount; ++source) {
        if (service != text(kAddresses[source].service))
            continue;
        // An answer still on its way from the old owner no longer holds; a service that left asks for nothing.
        ++m_states[source].changes;
        // An empty new owner means the service left the bus, so its last state is cleared rather
        // than left on.
        if (newOwner.isEmpty())
            changed(static_cast<Source>(source), false);
        else
            ask(static_cast<Source>(source));
    }
}

void DesktopQuiet::freedesktopActiveChanged(bool active) {
    // Raising the counter first makes any GetActive reply still pending from an earlier question
    // be dropped.
    ++m_states[FreedesktopScreenSaver].changes;
    changed(FreedesktopScreenSaver, active);
}

void DesktopQuiet::gnomeActiveChanged(bool active) {
    ++m_states[GnomeScreenSaver].changes;
    changed(GnomeScreenSaver, active);
}

void DesktopQuiet::notificationPropertiesChanged(const QString& interface, const QVariantMap& changedProperties,
                                                 const QStringList& invalidated) {
    if (interface != text(kAddresses[Notifications].interface))
        return;
    // A changed value comes with the signal and is used directly; an invalidated one carries no
    // value, so it is asked for again.
    if (changedProperties.contains(kInhibited)) {
        ++m_states[Notifications].changes;
        changed(Notifications, isTrue(changedProperties.value(kInhibited)));
    } else if (invalidated.contains(kInhibited)) {
        ask(Notifications);
    }
}
