/*
 * Asks the X server about windows over Qt's own connection. WindowManagerName() goes from a window
 * to its root, then to the window named by the root's check property, and reads the name there.
 * Property() and Atom() block until the server replies; a failed request gives an empty value or
 * XCB_ATOM_NONE.
 */
#include "window_manager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace buoyancy {

xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

QByteArray Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t type) {
  // The length counts four-byte units, so at most 1024 bytes are read and a longer value is cut. A
  // property of another type comes back empty.
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 256), nullptr);
  QByteArray value;
  if (reply != nullptr)
    value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                       xcb_get_property_value_length(reply));
  std::free(reply);
  return value;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

QByteArray WindowManagerName(xcb_connection_t* c, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  if (geometry == nullptr) return {};
  const xcb_window_t root = geometry->root;
  std::free(geometry);
  const QByteArray check = Property(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  // An unset property gives an empty value, and the copy below would read past its end.
  if (check.size() < static_cast<int>(sizeof(xcb_window_t))) return {};
  xcb_window_t manager;
  std::memcpy(&manager, check.constData(), sizeof manager);
  return Property(c, manager, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"));
}

}  // namespace buoyancy
