#pragma once

#include <QColor>
#include <QImage>
#include <cmath>

#include "view_mapping.h"

inline bool Near(const QColor& c, int r, int g, int b, int tolerance = 1) {
  return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance &&
         std::abs(c.blue() - b) <= tolerance;
}

// The clear colour (0.3, 0.5, 0.5) in 8 bits.
inline bool IsBackground(const QColor& c) { return Near(c, 77, 128, 128, 1); }

// The first rows, from top, in column `column` within [from, to] that are not background:
// the extent of what is drawn there. Returns false if nothing is drawn in that range.
inline bool DrawnExtent(const QImage& image, int column, int from, int to, int* first, int* last) {
  *first = -1;
  for (int row = from; row <= to; ++row) {
    if (IsBackground(image.pixelColor(column, row))) {
      if (*first >= 0) return true;
    } else {
      if (*first < 0) *first = row;
      *last = row;
    }
  }
  return *first >= 0;
}

// True if some pixel within `slack` of (column, row) is drawn.
inline bool DrawnNear(const QImage& image, int column, int row, int slack = 1) {
  for (int dy = -slack; dy <= slack; ++dy) {
    for (int dx = -slack; dx <= slack; ++dx) {
      if (!IsBackground(image.pixelColor(column + dx, row + dy))) return true;
    }
  }
  return false;
}
