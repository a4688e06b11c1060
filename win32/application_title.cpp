/*
 * Makes a title from the executable's path: "C:\Apps\BUOYANCY.Test.exe" gives "Buoyancy".
 */
#include "application_title.h"

#include <windows.h>

namespace buoyancy {

std::wstring ApplicationTitle(const std::wstring& executablePath) {
  const std::size_t slash = executablePath.find_last_of(L"\\/");
  std::wstring name =
      slash == std::wstring::npos ? executablePath : executablePath.substr(slash + 1);
  const std::size_t dot = name.find(L'.');
  if (dot != std::wstring::npos) name.resize(dot);
  if (name.size() > 1) CharLowerBuffW(&name[1], static_cast<DWORD>(name.size() - 1));
  return name;
}

std::wstring ApplicationTitle() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that does not fit is cut and returns the full buffer size, so only a smaller length
    // ends the loop; a failure returns 0 and gives an empty title.
    if (length < path.size()) {
      path.resize(length);
      return ApplicationTitle(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace buoyancy
