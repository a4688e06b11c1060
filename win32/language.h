#pragma once

#include <string>
#include <vector>

#include "language_choice.h"

namespace buoyancy {

// One translated text: in language `Language`, the source text `Source` of `Context` reads
// `Text` (all UTF-8).
struct Translation {
  const char* Language;
  const char* Context;
  const char* Source;
  const char* Text;
};

// The codes of the translations built in (from i18n/buoyancy_<code>.ts), sorted.
std::vector<std::string> TranslatedLanguages();

// Shows the texts of `code` (a code of TranslatedLanguages() or "original") from now on.
void UseLanguage(const std::string& code);

// `source` of `context` in the language in use; `source` itself where it has no translation.
std::string Translate(const char* context, const char* source);

// A label or message of the program (`source` in `context`) as the chosen language shows it:
// ShownTranslation (translated_numbers.h) with the fields' `separator`.
std::string ShownText(const char* context, const char* source, const std::string& separator);

}  // namespace buoyancy
