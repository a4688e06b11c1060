#pragma once

class QWidget;

namespace buoyancy {

// Asks the X11 window manager to offer `box`, a dialog not yet shown, only a close button:
// no minimise (it goes down with its owner) and no maximise. Qt's dialog flags and fixed size
// already do this under most window managers; openbox takes neither minimise nor maximise
// away from a dialog, only from a window typed as a toolbar, so there the box is typed a
// toolbar first and a dialog second. Does nothing outside X11.
void OfferOnlyClose(QWidget& box);

}  // namespace buoyancy
