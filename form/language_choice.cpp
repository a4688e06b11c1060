/*
 * Picks a language code by exact, case-sensitive match and falls back to the original texts with a
 * warning.
 */
#include "language_choice.h"

#include <algorithm>

namespace buoyancy {

std::string ChosenLanguage(const std::optional<std::string>& flag, const std::string& environment,
                           const std::vector<std::string>& known, std::string* warning) {
  const std::string asked = flag.value_or(environment);
  const std::string from = flag.has_value() ? "--language" : "BUOYANCY_LANGUAGE";
  warning->clear();
  // Only an empty environment is silent here; a flag given with an empty value goes on to the
  // lookup like any other code.
  if (!flag.has_value() && asked.empty()) return OriginalLanguage;
  if (asked == OriginalLanguage || std::find(known.begin(), known.end(), asked) != known.end()) {
    return asked;
  }
  std::string codes;
  for (const std::string& code : known) codes += (codes.empty() ? "" : ", ") + code;
  *warning = "buoyancy: " + from + ": no language \"" + asked + "\" (" + codes + " or " +
             OriginalLanguage + "); showing the original texts";
  return OriginalLanguage;
}

}  // namespace buoyancy
