#pragma once

#include <string>

namespace buoyancy {

// Reads the current context's back buffer (`width` x `height` pixels from the bottom left) and
// writes it to `path` as a binary PPM, top row first: first to `path`.part, then renamed, so
// that a reader never sees half a file. Returns whether it was written.
bool WritePicture(const std::wstring& path, int width, int height);

}  // namespace buoyancy
