#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace buoyancy {

// Where a window framed by `frame` goes on the screen area `area` (all in the same pixels,
// device-independent as Qt gives them): its frame's top left at `place` with a client area of
// `client` where that fits inside `area`; otherwise moved in by the least distance, and where
// `area` is smaller than the framed window, cut to `area`, so that the whole frame shows.
// Returns the client area's rectangle.
QRect PlaceOnScreen(QPoint place, QSize client, const QMargins& frame, const QRect& area);

// The same on a screen of `scale` of the window system's pixels to Qt's pixel: `place` and
// `client` in Qt's pixels, `frame` and `area` in the window system's. Returns the
// client area's rectangle in Qt's pixels, rounded toward the screen: scaled as Qt scales it
// (each coordinate times `scale`, rounded), it leaves the whole frame inside `area`.
QRect PlaceOnScaledScreen(QPoint place, QSize client, const QMargins& frame, const QRect& area,
                          double scale);

}  // namespace buoyancy
