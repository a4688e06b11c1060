#pragma once

class QDialog;
class QWidget;

namespace buoyancy {

// Asks the X11 window manager to offer `box`, a dialog not yet shown, only a close button:
// no minimise (it goes down with its owner) and no maximise. Qt's dialog flags and fixed size
// already do this under most window managers; openbox takes neither minimise nor maximise
// away from a dialog, only from a window typed as a toolbar, so there the box is typed a
// toolbar first and a dialog second. Does nothing outside X11.
void OfferOnlyClose(QWidget& box);

// Under Qt's wayland platform, frames `box` (a dialog not yet shown) itself, with its whole
// caption and a close button that closes it as Esc does. There Qt draws the frame of every
// window with minimise and maximise buttons, whatever the window's flags, and cuts the caption
// to the room left between its buttons and the icon; a minimised box vanishes, with no taskbar
// to bring it back, and being modal it keeps the main window from every click. So the box goes
// without Qt's frame, and is at least as wide as its caption bar needs. A drag on the bar moves
// the box. Does nothing on another platform.
void FrameWithCloseOnly(QDialog& box);

}  // namespace buoyancy
