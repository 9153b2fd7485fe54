#include "ui/window_activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

#include "ui/x11_atom.h"

namespace orvel {
namespace {

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Ends the launcher's startup feedback (the busy cursor, the taskbar's spinner) for startupId.
void SendStartupRemove(xcb_connection_t* connection, xcb_window_t window, const QByteArray& startupId) {
    QByteArray message = "remove: ID=\"";
    for (const char c : startupId) {
        if (c == '"' || c == '\\') message += '\\';
        message += c;
    }
    message += "\"";
    message += '\0';
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    // The message goes out in pieces of 20 bytes, the last one padded with zeros.
    for (qsizetype sent = 0; sent < message.size(); sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + sent, std::min<qsizetype>(20, message.size() - sent));
        xcb_send_event(connection, 0, RootOf(connection), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
}

// Asks the window manager to activate window as a program does on its user's request at time.
void SendActiveWindowRequest(xcb_connection_t* connection, xcb_window_t window, std::uint32_t time) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;  // from an application
    event.data.data32[1] = time;
    event.data.data32[2] = XCB_NONE;
    xcb_send_event(connection, 0, RootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

// X11: the window takes the startup id, as a newly started program's window would, and asks to
// be activated at the launch's time. False when the id carries no time.
bool ActivateWithStartupId(xcb_connection_t* connection, xcb_window_t window, const QByteArray& startupId) {
    if (startupId.isEmpty()) return false;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_STARTUP_ID"),
                        Atom(connection, "UTF8_STRING"), 8, static_cast<std::uint32_t>(startupId.size()),
                        startupId.constData());
    SendStartupRemove(connection, window, startupId);
    const std::optional<std::uint32_t> time = StartupTime(startupId);
    if (time) SendActiveWindowRequest(connection, window, *time);
    xcb_flush(connection);
    return time.has_value();
}

}  // namespace

std::optional<std::uint32_t> StartupTime(const QByteArray& startupId) {
    const qsizetype mark = startupId.lastIndexOf("_TIME");
    if (mark < 0) return std::nullopt;
    bool ok = false;
    const std::uint32_t time = startupId.mid(mark + 5).toUInt(&ok);
    return ok ? std::optional(time) : std::nullopt;
}

void BringForward(QWidget& window, const QByteArray& startupId, const QByteArray& activationToken) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (ActivateWithStartupId(x11->connection(), static_cast<xcb_window_t>(window.winId()), startupId)) return;
    } else if (const QByteArray& token = activationToken.isEmpty() ? startupId : activationToken; !token.isEmpty()) {
        // Qt's Wayland platform presents this token with the window's next activation request.
        qputenv("XDG_ACTIVATION_TOKEN", token);
    }
    window.activateWindow();
}

}  // namespace orvel
