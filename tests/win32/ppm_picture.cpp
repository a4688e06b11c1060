/*
 * Reads a binary PPM into a Picture and finds the first unbroken run of drawn rows in a column.
 */
#include "ppm_picture.h"

#include <cstdio>

Picture ReadPicture(const std::wstring& path) {
  Picture picture;
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (file == nullptr) return picture;
  int width = 0;
  int height = 0;
  int maximum = 0;
  if (std::fscanf(file, "P6 %d %d %d", &width, &height, &maximum) == 3 && maximum == 255 &&
      std::fgetc(file) == '\n' && width > 0 && height > 0) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    // A file cut short leaves `picture` empty, so callers can poll on width > 0.
    if (std::fread(pixels.data(), 1, pixels.size(), file) == pixels.size()) {
      picture.width = width;
      picture.height = height;
      picture.pixels = std::move(pixels);
    }
  }
  std::fclose(file);
  return picture;
}

// With rows 4 to 6 and 9 drawn, gives 4 and 6; `last` stays untouched when nothing is drawn.
bool DrawnExtent(const Picture& picture, int column, int from, int to, int* first, int* last) {
  *first = -1;
  for (int row = from; row <= to; ++row) {
    if (IsBackground(picture.At(column, row))) {
      if (*first >= 0) return true;
    } else {
      if (*first < 0) *first = row;
      *last = row;
    }
  }
  return *first >= 0;
}
