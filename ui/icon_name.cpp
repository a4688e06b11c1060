#include "icon_name.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace buoyancy {

void SetIconName(QWidget& window, const QString& name) {
  window.setWindowIconText(name);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  const QByteArray text = name.toLatin1();
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                      static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_ICON_NAME,
                      XCB_ATOM_STRING, 8, static_cast<uint32_t>(text.size()), text.constData());
  xcb_flush(x11->connection());
}

}  // namespace buoyancy
