#pragma once
#include <xcb/xcb.h>

namespace orvel {

// The X11 atom of name, interned when missing; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

}  // namespace orvel
