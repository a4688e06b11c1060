#pragma once

#include <string>

namespace buoyancy {

// The title every message box carries, as the desktop window has it: the executable's file
// name without its folder, cut at its first '.', every character after the first in lower
// case (Windows' own case mapping).
std::wstring ApplicationTitle(const std::wstring& executablePath);

// ApplicationTitle of the running executable.
std::wstring ApplicationTitle();

}  // namespace buoyancy
