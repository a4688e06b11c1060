/*
 * Reads the whole picture into memory before opening the file, then renames it only if header,
 * rows and close all succeeded.
 */
#include "picture_readback.h"

#include <windows.h>
// After windows.h, which the GL header needs.
#include <GL/gl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace buoyancy {

bool WritePicture(const std::wstring& path, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
  // Rows must lie exactly `row` bytes apart: 5 pixels take 15 bytes, which the default alignment
  // of 4 would space at 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  const std::wstring part = path + L".part";
  FILE* file = _wfopen(part.c_str(), L"wb");
  if (file == nullptr) return false;
  bool written = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0;
  for (int y = height - 1; y >= 0 && written; --y) {
    written = std::fwrite(pixels.data() + row * static_cast<std::size_t>(y), 1, row, file) == row;
  }
  // fclose stands first so that it runs even after a failed write; buffered data may fail only
  // here.
  written = std::fclose(file) == 0 && written;
  return written && MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace buoyancy
