#include "ui/frame_margins.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "ui/x11_atom.h"

namespace orvel {
namespace {

// The window manager answers within a few milliseconds, but on a busy machine it may wait for the
// processor for a good part of a second; only one that has hung must not hold up the start for long.
constexpr auto kAnswerTimeout = std::chrono::seconds(2);
constexpr auto kPollInterval = std::chrono::microseconds(250);

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The 32-bit values of a CARDINAL or ATOM property, nothing when it is not set.
ReplyPtr<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                            xcb_atom_t type, std::uint32_t count) {
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, count),
                               nullptr),
        &std::free);
    if (reply && (reply->format != 32 || reply->type != type)) reply.reset();
    return reply;
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    const auto supported = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    if (!supported) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == feature) return true;
    }
    return false;
}

// Asks an X11 window manager for the frame it will give the unmapped window
// (_NET_REQUEST_FRAME_EXTENTS); false when it does not offer to tell.
bool RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || !Supports(connection, root, request)) return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

// The window manager's estimate in _NET_FRAME_EXTENTS, once it has set it.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    const auto answer = Property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!answer || xcb_get_property_value_length(answer.get()) != 16) return std::nullopt;
    // left, right, top, bottom
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get()));
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

xcb_connection_t* X11Connection() {
    // A platform that is not X11 itself may still offer the interface, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

FrameMarginsQuestion::FrameMarginsQuestion(QWidget& window) : window_(window) {
    const WId id = window_.winId();
    xcb_connection_t* connection = X11Connection();
    if (connection && RequestFrameExtents(connection, static_cast<xcb_window_t>(id))) {
        giveUp_ = std::chrono::steady_clock::now() + kAnswerTimeout;
    }
}

FrameMarginsQuestion::~FrameMarginsQuestion() = default;

QMargins FrameMarginsQuestion::Answer() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        // Other platforms know their frame, if at all, once the native window exists.
        const QWindow* handle = window_.windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    }
    if (!giveUp_) return {};
    const auto window = static_cast<xcb_window_t>(window_.winId());
    const xcb_atom_t extentsAtom = Atom(connection, "_NET_FRAME_EXTENTS");
    do {
        if (const auto extents = FrameExtents(connection, window, extentsAtom)) return *extents;
        std::this_thread::sleep_for(kPollInterval);
    } while (std::chrono::steady_clock::now() < *giveUp_);
    return {};
}

}  // namespace orvel
