#pragma once

#include <optional>
#include <string>
#include <vector>

namespace buoyancy {

// One translated text: in language `Language`, the source text `Source` of `Context` reads
// `Text` (all UTF-8).
struct Translation {
  const char* Language;
  const char* Context;
  const char* Source;
  const char* Text;
};

// The code that shows the program's own texts, untranslated.
inline constexpr const char* OriginalLanguage = "original";

// The codes of the translations built in (from i18n/buoyancy_<code>.ts), sorted.
std::vector<std::string> TranslatedLanguages();

// What --language's value (`flag`, when given; it wins) or else BUOYANCY_LANGUAGE
// (`environment`, may be empty) asks for: a code of TranslatedLanguages() or "original". An
// unknown or missing code gives "original" and one line for standard error in `warning`
// (otherwise left empty).
std::string ChosenLanguage(const std::optional<std::string>& flag, const std::string& environment,
                           std::string* warning);

// Shows the texts of `code` (a code of TranslatedLanguages() or "original") from now on.
void UseLanguage(const std::string& code);

// `source` of `context` in the language in use; `source` itself where it has no translation.
std::string Translate(const char* context, const char* source);

}  // namespace buoyancy
