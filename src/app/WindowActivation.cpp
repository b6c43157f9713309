#include "WindowActivation.h"

#include "SingleInstance.h"

#include <cstdlib>
#include <cstring>
#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

void sendToRoot(xcb_connection_t* connection, xcb_window_t root, const xcb_client_message_event_t& event,
                uint32_t mask) {
    xcb_send_event(connection, 0, root, mask, reinterpret_cast<const char*>(&event));
}

// The time of the user's action that started the launch, which launchers put into the startup id.
uint32_t launchTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    return at < 0 ? XCB_CURRENT_TIME : startupId.mid(at + 5).toUInt();
}

// "remove: ID=..." in the startup-notification protocol: the launch has been answered.
void endStartup(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, const QByteArray& startupId) {
    QByteArray id = startupId;
    id.replace('\\', "\\\\").replace('"', "\\\"");
    QByteArray message = "remove: ID=\"" + id + "\"";
    message.append('\0');
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = window;
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // The message goes out in pieces of 20 bytes, the first under its own type.
    for (qsizetype at = 0; at < message.size(); at += 20) {
        event.type = at == 0 ? begin : more;
        std::memset(event.data.data8, 0, sizeof event.data.data8);
        std::memcpy(event.data.data8, message.constData() + at, size_t(qMin<qsizetype>(20, message.size() - at)));
        sendToRoot(connection, root, event, XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
}

bool activateOnX11(QWidget* window, const QByteArray& startupId) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->window()->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    // Window managers read the launch this window answers from it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()), startupId.constData());
    // An activation request from the application itself, dated at the user's action rather than at this
    // program's last input, which the window manager would take for an old request and refuse.
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;
    event.data.data32[1] = launchTime(startupId);
    sendToRoot(connection, root, event, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    endStartup(connection, root, id, startupId);
    xcb_flush(connection);
    return true;
}

} // namespace

void WindowActivation::bringToFront(QWidget* window, const ActivationToken& token) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("wayland")) {
        // A Qt Wayland plugin that reads this variable hands the token to the compositor with the next activation
        // request; Qt 6.4's does not, which the window shown anew below makes up for.
        if (!token.wayland.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", token.wayland);
        // A Wayland client cannot raise its own window, and a compositor without the activation protocol
        // ignores the request; a window shown anew is put on top by every compositor. Not a box waiting for an
        // answer: hiding it would answer it.
        if (window->isVisible() && !window->isActiveWindow() && !window->isModal()) {
            window->hide();
            window->show();
        }
    }
    window->raise();
    if (platform == QLatin1String("xcb") && !token.x11StartupId.isEmpty() && activateOnX11(window, token.x11StartupId))
        return;
    window->activateWindow();
}
