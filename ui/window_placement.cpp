#include "window_placement.h"

#include <algorithm>
#include <cmath>

namespace buoyancy {

namespace {

// A coordinate or length in Qt's pixels, scaled to device pixels as Qt scales it.
int ToDevice(int logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

// The client area's position in Qt's pixels nearest `device` such that, scaled, the `before`
// device pixels of frame ahead of it and the `after` pixels of client area and frame from it
// lie in [first, first + room).
int PositionWithin(int device, int before, int after, int first, int room, double scale) {
  int logical = static_cast<int>(std::lround(device / scale));
  while (ToDevice(logical, scale) + after > first + room) --logical;
  while (ToDevice(logical, scale) - before < first) ++logical;
  return logical;
}

// The length in Qt's pixels of `device` device pixels: `logical` where that is what they were
// scaled from, else the longest that scales to no more.
int LengthWithin(int device, int logical, double scale) {
  if (ToDevice(logical, scale) <= device) return logical;
  return static_cast<int>(std::floor(device / scale));
}

}  // namespace

QRect PlaceOnScreen(QPoint place, QSize client, const QMargins& frame, const QRect& area) {
  const QSize outer = client.grownBy(frame).boundedTo(area.size());
  // With the size already cut to the area, the upper bound cannot fall below the lower, which
  // std::clamp requires.
  const int left = std::clamp(place.x(), area.left(), area.left() + area.width() - outer.width());
  const int top = std::clamp(place.y(), area.top(), area.top() + area.height() - outer.height());
  return QRect(QPoint(left, top), outer).marginsRemoved(frame);
}

QRect PlaceOnScaledScreen(QPoint place, QSize client, const QMargins& frame, const QRect& area,
                          double scale) {
  const QPoint devicePlace(ToDevice(place.x(), scale), ToDevice(place.y(), scale));
  const QSize deviceClient(ToDevice(client.width(), scale), ToDevice(client.height(), scale));
  const QRect placed = PlaceOnScreen(devicePlace, deviceClient, frame, area);
  const QSize size(LengthWithin(placed.width(), client.width(), scale),
                   LengthWithin(placed.height(), client.height(), scale));
  // The frame around the client area as Qt's size scales back.
  const int right = ToDevice(size.width(), scale) + frame.right();
  const int bottom = ToDevice(size.height(), scale) + frame.bottom();
  const QPoint position(
      PositionWithin(placed.left(), frame.left(), right, area.left(), area.width(), scale),
      PositionWithin(placed.top(), frame.top(), bottom, area.top(), area.height(), scale));
  return QRect(position, size);
}

}  // namespace buoyancy
