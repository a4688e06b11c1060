/*
 * Finds texts in the built-in table by language, context and source. UseLanguage sets the one code
 * that later lookups compare with; strings already returned keep their old language.
 */
#include "language.h"

#include <cstring>

#include "translated_numbers.h"
#include "translation_table.h"

namespace buoyancy {

namespace {

// Holds OriginalLanguage until UseLanguage is first called.
std::string& LanguageInUse() {
  static std::string code = OriginalLanguage;
  return code;
}

}  // namespace

std::vector<std::string> TranslatedLanguages() {
  return std::vector<std::string>(std::begin(TranslationCodes), std::end(TranslationCodes));
}

void UseLanguage(const std::string& code) { LanguageInUse() = code; }

std::string Translate(const char* context, const char* source) {
  const std::string& code = LanguageInUse();
  // The first matching entry wins; a code without entries falls through to `source`.
  for (const Translation& entry : Translations) {
    if (code == entry.Language && std::strcmp(context, entry.Context) == 0 &&
        std::strcmp(source, entry.Source) == 0) {
      return entry.Text;
    }
  }
  return source;
}

std::string ShownText(const char* context, const char* source, const std::string& separator) {
  return ShownTranslation(source, Translate(context, source), separator);
}

}  // namespace buoyancy
