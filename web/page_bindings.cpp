#include "page_bindings.h"

#include <emscripten/emscripten.h>

// Texts cross as (pointer, length) in UTF-8 so that a NUL typed into a field survives both ways.
// The JavaScript side lives in page.js as Module.page.

EM_JS(int, page_value_length, (const char* id),
      { return Module.page.valueBytes(UTF8ToString(id)).length; });
EM_JS(void, page_value_copy, (const char* id, char* out),
      { HEAPU8.set(Module.page.valueBytes(UTF8ToString(id)), out); });
EM_JS(void, page_set_value, (const char* id, const char* text, int length),
      { Module.page.setValue(UTF8ToString(id), HEAPU8.subarray(text, text + length)); });
EM_ASYNC_JS(void, page_show_box, (const char* text, int length, int error),
            { await Module.page.showBox(HEAPU8.slice(text, text + length), error != 0); });
EM_JS(int, page_separator_length, (), { return Module.page.separatorBytes().length; });
EM_JS(void, page_separator_copy, (char* out), { HEAPU8.set(Module.page.separatorBytes(), out); });
EM_JS(int, page_outer_width, (), { return Module.page.outerWidth(); });
EM_JS(int, page_outer_height, (), { return Module.page.outerHeight(); });
EM_JS(int, page_picture_width, (), { return Module.page.pictureWidth(); });
EM_JS(int, page_picture_height, (), { return Module.page.pictureHeight(); });
EM_JS(void, page_set_picture_name, (const char* text, int length),
      { Module.page.setPictureName(HEAPU8.subarray(text, text + length)); });
EM_JS(void, page_set_state_sentence, (const char* text, int length),
      { Module.page.setStateSentence(HEAPU8.subarray(text, text + length)); });
EM_JS(void, page_show_no_picture, (const char* text, int length),
      { Module.page.showNoPicture(HEAPU8.subarray(text, text + length)); });
EM_JS(void, page_show_program_ended, (), { Module.page.showProgramEnded(); });

namespace buoyancy::web {

std::string ElementValue(const char* id) {
  std::string text(static_cast<std::size_t>(page_value_length(id)), '\0');
  if (!text.empty()) page_value_copy(id, text.data());
  return text;
}

void SetElementValue(const char* id, const std::string& text) {
  page_set_value(id, text.data(), static_cast<int>(text.size()));
}

void ShowBox(const std::string& text, bool error) {
  page_show_box(text.data(), static_cast<int>(text.size()), error ? 1 : 0);
}

std::string DecimalSeparator() {
  std::string text(static_cast<std::size_t>(page_separator_length()), '\0');
  if (!text.empty()) page_separator_copy(text.data());
  return text;
}

int OuterWidth() { return page_outer_width(); }
int OuterHeight() { return page_outer_height(); }
int PictureWidth() { return page_picture_width(); }
int PictureHeight() { return page_picture_height(); }
void SetPictureName(const std::string& name) {
  page_set_picture_name(name.data(), static_cast<int>(name.size()));
}
void SetStateSentence(const std::string& sentence) {
  page_set_state_sentence(sentence.data(), static_cast<int>(sentence.size()));
}
void ShowNoPicture(const std::string& note) {
  page_show_no_picture(note.data(), static_cast<int>(note.size()));
}
void ShowProgramEnded() { page_show_program_ended(); }

}  // namespace buoyancy::web
