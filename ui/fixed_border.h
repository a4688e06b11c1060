#pragma once

#include <QSize>

class QWidget;

namespace buoyancy {

// Keeps the border of `window` from resizing it away from `size` (its client area) while it is
// neither maximised nor full screen, and lets the window manager size it freely while it is.
// Call once the window exists and again at every change of its state. Does nothing outside
// X11.
void FixBorder(QWidget& window, QSize size);

// Whether the window manager of `window` (an existing window) decides the sizes of windows
// itself, as tiling managers (i3, awesome) do: the window then takes the size it is given, and
// FixBorder leaves its size free.
bool SizedByWindowManager(const QWidget& window);

}  // namespace buoyancy
