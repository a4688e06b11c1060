#include "close_only.h"

#include <QGuiApplication>
#include <QWidget>

#include "window_manager.h"

namespace buoyancy {

void OfferOnlyClose(QWidget& box) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  xcb_connection_t* c = x11->connection();
  const auto window = static_cast<xcb_window_t>(box.winId());
  if (WindowManagerName(c, window) != "Openbox") return;
  const xcb_atom_t types[] = {Atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                              Atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, 2, types);
  xcb_flush(c);
}

}  // namespace buoyancy
