#include "close_only.h"

#include <QWidget>

#include "window_manager.h"

namespace buoyancy {

void OfferOnlyClose(QWidget& box) {
  xcb_connection_t* c = X11Connection();
  if (c == nullptr) return;
  // winId creates the native window if the box has none yet, so there is a window to set the
  // property on.
  const auto window = static_cast<xcb_window_t>(box.winId());
  if (WindowManagerName(c, window) != "Openbox") return;
  const xcb_atom_t types[] = {Atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                              Atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, 2, types);
  // xcb only queues the request; flushing sends it off now.
  xcb_flush(c);
}

}  // namespace buoyancy
