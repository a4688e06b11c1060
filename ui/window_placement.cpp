/*
 * Works on the framed rectangle throughout and takes the frame off last.
 */
#include "window_placement.h"

#include <algorithm>

namespace buoyancy {

QRect PlaceOnScreen(QPoint place, QSize client, const QMargins& frame, const QRect& area) {
  const QSize outer = client.grownBy(frame).boundedTo(area.size());
  // With the size already cut to the area, the upper bound cannot fall below the lower, which
  // std::clamp requires.
  const int left = std::clamp(place.x(), area.left(), area.left() + area.width() - outer.width());
  const int top = std::clamp(place.y(), area.top(), area.top() + area.height() - outer.height());
  return QRect(QPoint(left, top), outer).marginsRemoved(frame);
}

}  // namespace buoyancy
