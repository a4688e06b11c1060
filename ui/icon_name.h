#pragma once

#include <QString>

class QWidget;

namespace buoyancy {

// Names a window's icon: Qt sets the EWMH _NET_WM_ICON_NAME; on X11 the ICCCM WM_ICON_NAME,
// which older window managers and taskbars read, is set to the same text (Latin-1).
void SetIconName(QWidget& window, const QString& name);

}  // namespace buoyancy
