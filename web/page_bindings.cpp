/*
 * Passes the program's calls to Module.page through small functions with JavaScript bodies. A text
 * coming in takes two calls: the first gives its length in bytes, the second fills a std::string
 * made to that size. A text going out that may hold a NUL goes as a pointer and a length, while
 * ids, contexts and source texts end at their NUL. Every call returns at once except the one
 * behind ShowBox, which suspends its caller.
 */
#include "page_bindings.h"

#include <emscripten/emscripten.h>

// Texts cross as (pointer, length) in UTF-8 so that a NUL typed into a field survives both ways.
// The JavaScript side lives in page/ (joined into one script) as Module.page.

EM_JS(int, page_value_length, (const char* id),
      { return Module.page.valueBytes(UTF8ToString(id)).length; });
// Works the bytes out afresh and writes all of them at `out`, with no limit passed. They fit only
// while the value is the one page_value_length measured, so nothing may come between the two calls
// that lets the page change it.
EM_JS(void, page_value_copy, (const char* id, char* out),
      { HEAPU8.set(Module.page.valueBytes(UTF8ToString(id)), out); });
// subarray is a view of the program's memory, not a copy: its bytes are sure to hold only during
// this call.
EM_JS(void, page_set_value, (const char* id, const char* text, int length),
      { Module.page.setValue(UTF8ToString(id), HEAPU8.subarray(text, text + length)); });
// The argument is copied with slice, as the box outlives the start of the call: the program runs
// on meanwhile and may reuse or grow its memory, which would spoil a view.
EM_ASYNC_JS(void, page_show_box,
            (const char* context, const char* source, const char* argument, int length, int error),
            {
              await Module.page.showBox(UTF8ToString(context), UTF8ToString(source),
                                        HEAPU8.slice(argument, argument + length), error != 0);
            });
EM_JS(int, page_separator_length, (), { return Module.page.separatorBytes().length; });
EM_JS(void, page_separator_copy, (char* out), { HEAPU8.set(Module.page.separatorBytes(), out); });
EM_JS(int, page_outer_width, (), { return Module.page.outerWidth(); });
EM_JS(int, page_outer_height, (), { return Module.page.outerHeight(); });
EM_JS(int, page_picture_width, (), { return Module.page.pictureWidth(); });
EM_JS(int, page_picture_height, (), { return Module.page.pictureHeight(); });
EM_JS(int, page_picture_resets, (), { return Module.page.pictureResets(); });
EM_JS(void, page_first_frame_drawn, (), { Module.page.firstFrameDrawn(); });
EM_JS(void, page_set_picture_name, (const char* context, const char* text),
      { Module.page.setPictureName(UTF8ToString(context), UTF8ToString(text)); });
EM_JS(void, page_set_state_sentence, (const char* context, const char* text),
      { Module.page.setStateSentence(UTF8ToString(context), UTF8ToString(text)); });
EM_JS(void, page_show_no_picture, (const char* context, const char* text),
      { Module.page.showNoPicture(UTF8ToString(context), UTF8ToString(text)); });
EM_JS(void, page_show_program_ended, (), { Module.page.showProgramEnded(); });
EM_JS(int, page_numbers_length, (), { return Module.page.numbersBytes().length; });
EM_JS(void, page_numbers_copy, (char* out), { HEAPU8.set(Module.page.numbersBytes(), out); });
EM_JS(void, page_set_numbers, (const char* text, int length),
      { Module.page.setNumbers(HEAPU8.subarray(text, text + length)); });
EM_JS(void, page_show_texts_again, (), { Module.page.showTextsAgain(); });
// A copy again (slice), because the page keeps the piece until the file is saved, when the
// writer's buffer may long hold something else.
EM_JS(void, page_add_file_piece, (const char* bytes, int length),
      { Module.page.addFilePiece(HEAPU8.slice(bytes, bytes + length)); });
EM_JS(void, page_save_file, (const char* name, const char* type),
      { Module.page.saveFile(UTF8ToString(name), UTF8ToString(type)); });

namespace buoyancy::web {

std::string ElementValue(const char* id) {
  // The length counts UTF-8 bytes, not characters: "é" makes a string of 2. An empty field skips
  // the copy.
  std::string text(static_cast<std::size_t>(page_value_length(id)), '\0');
  if (!text.empty()) page_value_copy(id, text.data());
  return text;
}

void SetElementValue(const char* id, const std::string& text) {
  page_set_value(id, text.data(), static_cast<int>(text.size()));
}

void ShowBox(const char* context, const EntryMessage& message, bool error) {
  page_show_box(context, message.Source, message.Argument.data(),
                static_cast<int>(message.Argument.size()), error ? 1 : 0);
}

// Sized by the page like a field's text, since a separator can take more than one byte: U+066B
// takes two in UTF-8.
std::string DecimalSeparator() {
  std::string text(static_cast<std::size_t>(page_separator_length()), '\0');
  if (!text.empty()) page_separator_copy(text.data());
  return text;
}

int OuterWidth() { return page_outer_width(); }
int OuterHeight() { return page_outer_height(); }
int PictureWidth() { return page_picture_width(); }
int PictureHeight() { return page_picture_height(); }
int PictureResets() { return page_picture_resets(); }
void FirstFrameDrawn() { page_first_frame_drawn(); }
void SetPictureName(const char* context, const char* name) { page_set_picture_name(context, name); }
void SetStateSentence(const char* context, const char* sentence) {
  page_set_state_sentence(context, sentence);
}
void ShowNoPicture(const char* context, const char* note) { page_show_no_picture(context, note); }
void ShowProgramEnded() { page_show_program_ended(); }
// A string_view need not end in a NUL, so the length must travel with it; as an int, it limits one
// piece to 2^31 - 1 bytes.
void AddFilePiece(std::string_view piece) {
  page_add_file_piece(piece.data(), static_cast<int>(piece.size()));
}
void SaveFile(const char* name, const char* type) { page_save_file(name, type); }

std::string NumbersToWrite() {
  std::string text(static_cast<std::size_t>(page_numbers_length()), '\0');
  if (!text.empty()) page_numbers_copy(text.data());
  return text;
}

void SetNumbersWritten(const std::string& text) {
  page_set_numbers(text.data(), static_cast<int>(text.size()));
}

void ShowTextsAgain() { page_show_texts_again(); }

}  // namespace buoyancy::web
