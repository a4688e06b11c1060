#include "display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace buoyancy {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// Why the X display cannot be opened, or empty when it can.
std::string XDisplayFailure(const std::optional<std::string>& chosenDisplay) {
  const char* display = chosenDisplay.has_value() ? chosenDisplay->c_str() : std::getenv("DISPLAY");
  if (!IsSet(display)) return "no X display to open the window on (DISPLAY is not set)";
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed) return std::string("cannot connect to the X display '") + display + "'";
  return {};
}

// Why the Wayland display cannot be reached, or empty when its compositor answers. The
// compositor's socket is found as the Wayland client library finds it (WAYLAND_DISPLAY, by
// default "wayland-0", in XDG_RUNTIME_DIR unless it is a path) and connected to, which is all
// a compositor that is gone refuses; nothing is said on the connection.
std::string WaylandDisplayFailure() {
  const char* named = std::getenv("WAYLAND_DISPLAY");
  const std::string name = IsSet(named) ? named : "wayland-0";
  std::string path = name;
  if (name.front() != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!IsSet(runtime))
      return "no Wayland display '" + name + "' to open the window on (XDG_RUNTIME_DIR is not set)";
    path = std::string(runtime) + '/' + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  bool reached = false;
  if (path.size() < sizeof(address.sun_path)) {
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    reached = socket >= 0 &&
              ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (socket >= 0) ::close(socket);
  }
  if (!reached) return "cannot connect to the Wayland display '" + name + "'";
  return {};
}

// The platform's name without its arguments ("xcb:option" is "xcb").
std::string_view PlatformName(std::string_view entry) { return entry.substr(0, entry.find(':')); }

}  // namespace

DisplayChoice ChooseDisplay(const std::optional<std::string>& chosenPlatform,
                            const std::optional<std::string>& chosenDisplay) {
  // -platform wins over QT_QPA_PLATFORM, as in Qt; Qt tries a list's entries in turn.
  const char* platform =
      chosenPlatform.has_value() ? chosenPlatform->c_str() : std::getenv("QT_QPA_PLATFORM");
  if (IsSet(platform)) {
    std::string failures;
    std::string_view rest(platform);
    while (true) {
      const std::size_t end = rest.find(';');
      const std::string_view name = PlatformName(rest.substr(0, end));
      std::string failure;
      if (name.rfind("xcb", 0) == 0) {
        failure = XDisplayFailure(chosenDisplay);
      } else if (name.rfind("wayland", 0) == 0) {
        failure = WaylandDisplayFailure();
      } else if (!name.empty()) {
        return {};  // offscreen, vnc, ...: Qt's to judge
      }
      if (failure.empty() && !name.empty()) return {};
      if (!failure.empty()) failures += (failures.empty() ? "" : "; ") + failure;
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    return {{}, failures};
  }

  // In a Wayland session Qt tries its wayland platform first, then X11. A socket handed over
  // by a parent (WAYLAND_SOCKET) can be used only once: that one is left to Qt.
  const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
  const char* session = std::getenv("XDG_SESSION_TYPE");
  if (IsSet(waylandDisplay) || (session != nullptr && std::string_view(session) == "wayland")) {
    if (IsSet(std::getenv("WAYLAND_SOCKET"))) return {};
    const std::string wayland = WaylandDisplayFailure();
    if (wayland.empty()) return {};
    const std::string x = XDisplayFailure(chosenDisplay);
    if (x.empty()) return {"xcb", {}};
    return {{}, wayland + "; " + x};
  }
  return {{}, XDisplayFailure(chosenDisplay)};
}

}  // namespace buoyancy
