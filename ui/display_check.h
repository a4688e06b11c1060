#pragma once

#include <optional>
#include <string>

namespace buoyancy {

// Where the window is to be shown, decided before Qt starts: Qt aborts with a core dump when
// the display it tries cannot be reached, and a Wayland session whose compositor is gone would
// end the program even where an X display is at hand.
struct DisplayChoice {
  // The platform Qt must take instead of its own choice ("xcb" where the Wayland display of
  // the session cannot be reached but the X display can); empty to leave Qt's choice.
  std::string platform;
  // Why no display can be opened, naming every one tried, in one line; empty when one can.
  std::string failure;
};

// The display the window can be shown on. `chosenPlatform` and `chosenDisplay` are the
// command line's -platform and -display, if given; they win over QT_QPA_PLATFORM and DISPLAY.
// A platform chosen explicitly is taken as chosen (each of a ';' list in turn), the X11 and
// Wayland ones checked; any other is Qt's to judge.
DisplayChoice ChooseDisplay(const std::optional<std::string>& chosenPlatform,
                            const std::optional<std::string>& chosenDisplay);

}  // namespace buoyancy
