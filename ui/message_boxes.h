#pragma once

#include <string>

namespace buoyancy {

// A modal message centred on the screen: no icon, one OK button that Enter and Esc both
// press, a CR LF in the text starting a new line. Timers and paints go on while it is open.
void ShowMessageBox(const std::string& text);

// The same box with the stop icon, for a text that is not a number.
void ShowErrorBox(const std::string& text);

}  // namespace buoyancy
