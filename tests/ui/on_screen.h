#pragma once

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstring>
#include <initializer_list>
#include <string>

#include "drawing_surface.h"
#include "picture.h"
#include "unit1.h"

inline xcb_connection_t* XConnection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// What the X server holds of the area `area` (in its pixels) of the window `window`, its
// subwindows included, right now: what shows on the screen, or under a compositing window
// manager (mutter) the window's own image, which the manager composes the screen from a frame
// later. A grab of the root window would read that screen, a frame or more behind.
inline QImage WindowImage(WId window, const QRect& area) {
  xcb_connection_t* c = XConnection();
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(window),
                    static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()),
                    static_cast<uint16_t>(area.width()), static_cast<uint16_t>(area.height()), ~0u),
      nullptr);
  QImage image;
  // Depth 24 or 32, four bytes a pixel, as every X server the tests meet gives them.
  if (reply != nullptr && xcb_get_image_data_length(reply) == 4 * area.width() * area.height()) {
    image = QImage(xcb_get_image_data(reply), area.width(), area.height(), 4 * area.width(),
                   QImage::Format_RGB32)
                .copy();
  }
  free(reply);
  return image;
}

// What the X server shows of the picture's window right now.
inline QImage OnScreen(const TForm1& form) {
  const buoyancy::DrawingSurface* surface = form.Surface();
  return WindowImage(surface->winId(), QRect(0, 0, surface->PixelWidth(), surface->PixelHeight()));
}

// Handles events until `count` more frames have been presented, for up to `ms` (generous, for a
// loaded machine).
inline bool WaitForFrames(const TForm1& form, int count, int ms = 20000) {
  const int target = form.Surface()->PresentedFrames() + count;
  return QTest::qWaitFor([&] { return form.Surface()->PresentedFrames() >= target; }, ms);
}

// The view mapping of the window as it stands: its picture's size and the aspect ratio of its
// outer frame.
inline ViewMapping MappingOf(const TForm1& form) {
  const QRect outer = form.frameGeometry();
  return ViewMapping{form.Surface()->PixelWidth(), form.Surface()->PixelHeight(),
                     static_cast<double>(outer.width()) / outer.height()};
}

// The depth of a window's visual, in bits.
inline int WindowDepth(WId window) {
  xcb_connection_t* c = XConnection();
  xcb_get_geometry_reply_t* reply =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_window_t>(window)), nullptr);
  const int depth = reply != nullptr ? reply->depth : -1;
  free(reply);
  return depth;
}

// A text property of a window as stored, or "<none>".
inline std::string TextProperty(WId window, const char* name) {
  xcb_connection_t* c = XConnection();
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  if (atom == nullptr) return "<none>";
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c,
                             xcb_get_property(c, 0, static_cast<xcb_window_t>(window), atom->atom,
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                             nullptr);
  free(atom);
  std::string text = "<none>";
  if (reply != nullptr && reply->type != XCB_NONE) {
    text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                static_cast<size_t>(xcb_get_property_value_length(reply)));
  }
  free(reply);
  return text;
}

// The vessel's lines lie where the view mapping puts them, with background beside them: the
// horizontal lines at `heights`, the walls judged at height `wallHeight`. (Where the picture
// is taller than designed, the panel hides the surface line and the walls' middle.)
inline void ExpectVesselWhereTheViewPutsIt(const QImage& image, const ViewMapping& map,
                                           std::initializer_list<double> heights = {0.0, 8.0},
                                           double wallHeight = 5.0) {
  const int middle = static_cast<int>(map.Column(2.5));
  for (double y : heights) {
    const int row = static_cast<int>(map.Row(y));
    EXPECT_TRUE(DrawnNear(image, middle, row)) << "line at y " << y;
    EXPECT_TRUE(IsBackground(image.pixelColor(middle, row - 4))) << "above y " << y;
    EXPECT_TRUE(IsBackground(image.pixelColor(middle, row + 4))) << "below y " << y;
  }
  const int wallRow = static_cast<int>(map.Row(wallHeight));
  for (double x : {-5.0, 5.0}) {
    const int column = static_cast<int>(map.Column(x));
    EXPECT_TRUE(DrawnNear(image, column, wallRow)) << "wall at x " << x << ", column " << column;
    EXPECT_TRUE(IsBackground(image.pixelColor(column - 3, wallRow))) << "left of x " << x;
    EXPECT_TRUE(IsBackground(image.pixelColor(column + 3, wallRow))) << "right of x " << x;
  }
}
