#include "display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace buoyancy {

std::string MissingDisplayReason(const std::optional<std::string>& chosenPlatform,
                                 const std::optional<std::string>& chosenDisplay) {
  // Another platform chosen explicitly (offscreen, wayland, ...) is Qt's to judge. -platform
  // wins over QT_QPA_PLATFORM, as in Qt.
  const char* platform =
      chosenPlatform.has_value() ? chosenPlatform->c_str() : std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0' && std::string_view(platform).rfind("xcb", 0) != 0)
    return {};

  // In a Wayland session Qt takes its wayland platform by itself.
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* session = std::getenv("XDG_SESSION_TYPE");
  if (platform == nullptr && ((wayland != nullptr && *wayland != '\0') ||
                              (session != nullptr && std::string_view(session) == "wayland")))
    return {};

  const char* display = chosenDisplay.has_value() ? chosenDisplay->c_str() : std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0')
    return "no X display to open the window on (DISPLAY is not set)";
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed) return std::string("cannot connect to the X display '") + display + "'";
  return {};
}

}  // namespace buoyancy
