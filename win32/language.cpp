#include "language.h"

#include <cstring>

#include "translation_table.h"

namespace buoyancy {

namespace {

std::string& LanguageInUse() {
  static std::string code = OriginalLanguage;
  return code;
}

}  // namespace

std::vector<std::string> TranslatedLanguages() {
  return std::vector<std::string>(std::begin(TranslationCodes), std::end(TranslationCodes));
}

std::string ChosenLanguage(const std::optional<std::string>& flag, const std::string& environment,
                           std::string* warning) {
  const std::string asked = flag.value_or(environment);
  const std::string from = flag.has_value() ? "--language" : "BUOYANCY_LANGUAGE";
  warning->clear();
  if (!flag.has_value() && asked.empty()) return OriginalLanguage;
  const std::vector<std::string> known = TranslatedLanguages();
  if (asked == OriginalLanguage) return asked;
  for (const std::string& code : known) {
    if (code == asked) return asked;
  }
  std::string codes;
  for (const std::string& code : known) codes += code + ", ";
  *warning = "buoyancy: " + from + ": no language \"" + asked + "\" (" +
             codes.substr(0, codes.size() - 2) + " or " + OriginalLanguage +
             "); showing the original texts";
  return OriginalLanguage;
}

void UseLanguage(const std::string& code) { LanguageInUse() = code; }

std::string Translate(const char* context, const char* source) {
  const std::string& code = LanguageInUse();
  for (const Translation& entry : Translations) {
    if (code == entry.Language && std::strcmp(context, entry.Context) == 0 &&
        std::strcmp(source, entry.Source) == 0) {
      return entry.Text;
    }
  }
  return source;
}

}  // namespace buoyancy
