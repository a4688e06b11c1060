#pragma once

#include <string>

// What the page's C++ needs of the HTML page around it (page.js and the markup): the text
// fields, the dialogs, the sizes of the window and the picture, the browser's language, and
// what assistive technology is told.
namespace buoyancy::web {

// The text typed into the input element with the given id, in UTF-8 (a NUL inside it
// included).
std::string ElementValue(const char* id);

// Replaces the text of the input element with the given id.
void SetElementValue(const char* id, const std::string& text);

// Shows a modal dialog captioned "buoyancy" with the text (CR LF starts a new line), one OK
// that Enter and Esc press, and a stop icon when `error`. Returns once it is closed; meanwhile
// the browser goes on running timers and frames (the caller is suspended by Asyncify).
void ShowBox(const std::string& text, bool error);

// The decimal separator of the browser's language (Intl.NumberFormat), in UTF-8.
std::string DecimalSeparator();

// The designed window's outer size in CSS pixels (frame and caption included), as the view
// set-up's aspect ratio takes it: the same on every screen.
int OuterWidth();
int OuterHeight();

// The picture's drawing buffer: the device pixels it is shown with.
int PictureWidth();
int PictureHeight();

// The picture's text alternative (its accessible name), UTF-8.
void SetPictureName(const std::string& name);

// Hands the live region the current state sentence (UTF-8); it speaks each change, at most
// about once a second.
void SetStateSentence(const std::string& sentence);

// Puts `note` (UTF-8) in the picture's place: the browser cannot draw it.
void ShowNoPicture(const std::string& note);

// Replaces the window by a note that the program has ended (a page cannot close its tab).
void ShowProgramEnded();

}  // namespace buoyancy::web
