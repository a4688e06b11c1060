#include "fixed_border.h"

#include <QGuiApplication>
#include <QWidget>

namespace buoyancy {

namespace {

// X11 sizes are 16-bit.
constexpr int LargerThanAnyScreen = 32767;

}  // namespace

void FixBorder(QWidget& window, QSize size) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // Window managers tie maximising to resizing: a window of one fixed size gets no maximise
  // button. So the window stays resizable, but only in steps larger than any screen, which
  // leaves a drag on the border nothing to change. Some window managers (icewm) apply the
  // steps to a maximised window too, so they are lifted while it is maximised; the window
  // manager then fills the screen with it.
  if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    window.setSizeIncrement(0, 0);
  } else {
    window.setBaseSize(size);
    window.setSizeIncrement(LargerThanAnyScreen, LargerThanAnyScreen);
  }
}

}  // namespace buoyancy
