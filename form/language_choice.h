#pragma once

#include <optional>
#include <string>
#include <vector>

namespace buoyancy {

// The code that shows the program's own texts, untranslated.
inline constexpr const char* OriginalLanguage = "original";

// What --language's value (`flag`, when given; it wins) or else BUOYANCY_LANGUAGE
// (`environment`, may be empty) asks for, among `known` (the codes of the translations built
// in, sorted): one of them or "original". An unknown or missing code gives "original" and one
// line for standard error in `warning` (otherwise left empty).
std::string ChosenLanguage(const std::optional<std::string>& flag, const std::string& environment,
                           const std::vector<std::string>& known, std::string* warning);

}  // namespace buoyancy
