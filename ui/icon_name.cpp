/*
 * Names the icon through Qt, then writes the X11 property itself when there is a connection.
 */
#include "icon_name.h"

#include <QWidget>

#include "window_manager.h"

namespace buoyancy {

void SetIconName(QWidget& window, const QString& name) {
  window.setWindowIconText(name);
  xcb_connection_t* c = X11Connection();
  if (c == nullptr) return;
  const QByteArray text = name.toLatin1();
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8, static_cast<uint32_t>(text.size()),
                      text.constData());
  // xcb buffers requests; unflushed, the new name could wait for later traffic.
  xcb_flush(c);
}

}  // namespace buoyancy
