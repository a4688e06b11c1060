#pragma once

#include <string>

class QWidget;

namespace buoyancy {

// A modal message centred on the screen: no icon, one OK button that Enter and Esc both
// press, a CR LF in the text starting a new line. It belongs to `owner`, the main window, so
// that it is minimised and restored with it, never on its own. Timers and paints go on while
// it is open.
void ShowMessageBox(QWidget* owner, const std::string& text);

// The same box with the stop icon, for a text that is not a number.
void ShowErrorBox(QWidget* owner, const std::string& text);

}  // namespace buoyancy
