#pragma once

#include <xcb/xcb.h>

#include <QByteArray>

namespace buoyancy {

// The application's connection to its X server; null unless it runs on Qt's X11 platform.
xcb_connection_t* X11Connection();

// The atom called `name` on the X server `c`; XCB_ATOM_NONE when it cannot be had.
xcb_atom_t Atom(xcb_connection_t* c, const char* name);

// What the window property `property` of type `type` holds (its first 1 KiB), as bytes; empty
// when unset.
QByteArray Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type);

// The name the window manager running on the screen of `window` (an existing X window)
// announces (EWMH), such as "Openbox" or "Fluxbox"; empty without one.
QByteArray WindowManagerName(xcb_connection_t* c, xcb_window_t window);

}  // namespace buoyancy
