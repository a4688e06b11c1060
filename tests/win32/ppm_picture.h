#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "view_mapping.h"

// A frame the program read back from its picture (a binary PPM, top row first).
struct Rgb {
  int red, green, blue;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // RGB, top row first

  Rgb At(int x, int y) const {
    const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
};

// Reads a binary PPM written by the program; an empty picture where it cannot.
Picture ReadPicture(const std::wstring& path);

inline bool Near(const Rgb& c, int r, int g, int b, int tolerance = 1) {
  return std::abs(c.red - r) <= tolerance && std::abs(c.green - g) <= tolerance &&
         std::abs(c.blue - b) <= tolerance;
}

// The clear colour (0.3, 0.5, 0.5) in 8 bits.
inline bool IsBackground(const Rgb& c) { return Near(c, 77, 128, 128, 1); }
// The full drawing colour (1.0, 0.7, 0.0), and 0.2 x that, the ambient colour of later frames.
inline bool IsFullColour(const Rgb& c) { return Near(c, 255, 179, 0, 2); }
inline bool IsAmbientColour(const Rgb& c) { return Near(c, 51, 36, 0, 2); }

// The first run of rows, from top, in `column` within [from, to] that are not background: the
// extent of what is drawn there. False if nothing is drawn in that range.
bool DrawnExtent(const Picture& picture, int column, int from, int to, int* first, int* last);
