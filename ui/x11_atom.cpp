/*
 * Looks up an X11 atom by name, waiting for the server's answer on every call, since nothing is
 * cached here.
 */
#include "ui/x11_atom.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace orvel {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // xcb allocates the reply with malloc, so std::free must release it.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace orvel
