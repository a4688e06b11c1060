#pragma once

#include <string>
#include <string_view>

#include "parameter_entry.h"

// What the page's C++ needs of the HTML page around it (its script and markup): the text
// fields, the dialogs, the sizes of the window and the picture, the browser's language, and
// what assistive technology is told. The program's own texts go to the page with their
// translation context; the page shows them in its language (page/language.js).
namespace buoyancy::web {

// The text typed into the input element with the given id, in UTF-8 (a NUL inside it
// included).
std::string ElementValue(const char* id);

// Replaces the text of the input element with the given id.
void SetElementValue(const char* id, const std::string& text);

// Shows a modal dialog captioned "buoyancy" with the message in the page's language (its
// translation in `context`, the argument put in as typed; CR LF starts a new line), one OK
// that Enter and Esc press, and a stop icon when `error`. Returns once it is closed; meanwhile
// the browser goes on running timers and frames (the caller is suspended by Asyncify).
void ShowBox(const char* context, const EntryMessage& message, bool error);

// The decimal separator of the browser's language (Intl.NumberFormat), in UTF-8.
std::string DecimalSeparator();

// The designed window's outer size in CSS pixels (frame and caption included), as the view
// set-up's aspect ratio takes it: the same on every screen.
int OuterWidth();
int OuterHeight();

// The picture's drawing buffer: the device pixels it is shown with.
int PictureWidth();
int PictureHeight();
// How many times the page has resized the picture's canvas, which empties its buffer.
int PictureResets();

// Tells the page that the picture's first frame is drawn: what the page put off so as not to
// delay it may run now.
void FirstFrameDrawn();

// The picture's text alternative (its accessible name): `name`, a source text in `context`.
void SetPictureName(const char* context, const char* name);

// Puts the state sentence (a source text in `context`) in the live region, which speaks it: the
// form hands each change over at most once a second.
void SetStateSentence(const char* context, const char* sentence);

// Puts `note` (a source text in `context`) in the picture's place: the browser cannot draw it.
void ShowNoPicture(const char* context, const char* note);

// Replaces the window by a note that the program has ended (a page cannot close its tab).
void ShowProgramEnded();

// The translated text the page wants its decimal numbers written in (UTF-8), and the answer.
std::string NumbersToWrite();
void SetNumbersWritten(const std::string& text);

// Shows the page's texts again: the decimal separator they are written with has changed.
void ShowTextsAgain();

// Adds `piece` to the file that the next SaveFile offers.
void AddFilePiece(std::string_view piece);
// Offers the pieces added since the last call to the user as one download named `name`, of
// media type `type`. The pieces are held by the page's script, outside the program's memory.
void SaveFile(const char* name, const char* type);

}  // namespace buoyancy::web
