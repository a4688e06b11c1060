#include "fixed_border.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>

#include "window_manager.h"

namespace buoyancy {

namespace {

// X11 sizes are 16-bit.
constexpr int LargerThanAnyScreen = 32767;

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr uint32_t MwmHintsFunctions = 1;
constexpr uint32_t MwmFuncMove = 4;
constexpr uint32_t MwmFuncMinimize = 8;
constexpr uint32_t MwmFuncMaximize = 16;
constexpr uint32_t MwmFuncClose = 32;

// fluxbox now and then maximises a window with resize steps short of the screen, as if the
// steps still held. A window whose Motif functions leave out resizing it maximises whole, and
// shows no resize grips. Needs the window to exist.
void RefuseResizeUnderFluxbox(QWidget& window) {
  if (!window.testAttribute(Qt::WA_WState_Created)) return;
  xcb_connection_t* c = X11Connection();
  if (c == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (WindowManagerName(c, id) != "Fluxbox") return;
  const xcb_atom_t hints = Atom(c, "_MOTIF_WM_HINTS");
  uint32_t value[5] = {};
  const QByteArray held = Property(c, id, hints, hints);
  if (held.size() == static_cast<int>(sizeof value)) {
    std::memcpy(value, held.constData(), sizeof value);
  }
  value[0] |= MwmHintsFunctions;
  value[1] = MwmFuncMove | MwmFuncMinimize | MwmFuncMaximize | MwmFuncClose;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, hints, hints, 32, 5, value);
  xcb_flush(c);
}

}  // namespace

bool SizedByWindowManager(const QWidget& window) {
  if (!window.testAttribute(Qt::WA_WState_Created)) return false;
  xcb_connection_t* c = X11Connection();
  if (c == nullptr) return false;
  const QByteArray name = WindowManagerName(c, static_cast<xcb_window_t>(window.winId()));
  return name == "i3" || name == "awesome";
}

void FixBorder(QWidget& window, QSize size) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // A tiling manager gives the window a tile; awesome also maximises a window only by its
  // steps. Neither lets a border drag resize a window, so the window stays free.
  if (SizedByWindowManager(window)) {
    window.setMinimumSize(0, 0);
    window.setSizeIncrement(0, 0);
    if (QWindow* handle = window.windowHandle()) {
      handle->setMinimumSize(window.minimumSize());
      handle->setSizeIncrement(window.sizeIncrement());
    }
    return;
  }
  // Window managers tie maximising to resizing: a window of one fixed size gets no maximise
  // button. So the window stays resizable, but only in steps larger than any screen, which
  // leaves a drag on the border nothing to change. Some window managers (icewm) apply the
  // steps to a maximised window too, so they are lifted while it is maximised; the window
  // manager then fills the screen with it.
  if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    window.setSizeIncrement(0, 0);
  } else {
    // The GNOME family (mutter, metacity, marco) raises a minimum size that is not the base
    // size plus whole steps to the next such size: a window of more than 32767 pixels, which
    // X cannot make. The minimum is the base size itself.
    window.setMinimumSize(size);
    window.setBaseSize(size);
    window.setSizeIncrement(LargerThanAnyScreen, LargerThanAnyScreen);
  }
  // Qt gives a window it creates the widget's minimum size but not its base size or steps,
  // and passes on only what changes afterwards: the window gets them here.
  if (QWindow* handle = window.windowHandle()) {
    handle->setMinimumSize(window.minimumSize());
    handle->setBaseSize(window.baseSize());
    handle->setSizeIncrement(window.sizeIncrement());
  }
  RefuseResizeUnderFluxbox(window);
}

}  // namespace buoyancy
