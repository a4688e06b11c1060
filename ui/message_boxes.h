#pragma once

#include <string>
#include <string_view>

class QWidget;

namespace buoyancy {

// A modal message centred on the screen: no icon, one OK button that Enter and Esc both
// press, a CR LF in the text starting a new line. It belongs to `owner`, the main window, so
// that it is minimised and restored with it, never on its own. Timers and paints go on while
// it is open.
void ShowMessageBox(QWidget* owner, const std::string& text);

// The same box with the stop icon, for a text that is not a number.
void ShowErrorBox(QWidget* owner, const std::string& text);

// `typed` (UTF-8) between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, for quoting it in a
// box: a direction mark or override the user typed then turns only the quoted text, never the
// words around it. The text itself is kept as it stands.
std::string Isolated(std::string_view typed);

}  // namespace buoyancy
