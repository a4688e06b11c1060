#include "caption_words.h"

namespace buoyancy {

std::vector<std::string> CaptionWords(std::string_view caption) {
  std::vector<std::string> words;
  std::string word;
  int depth = 0;
  // Brackets and blanks are ASCII: a byte of them is never part of a longer UTF-8 character.
  for (const char c : caption) {
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    if (c == ' ' && depth == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  words.push_back(word);
  return words;
}

std::vector<std::string> CaptionLines(std::string_view caption, int width,
                                      const std::function<int(const std::string&)>& widthOf) {
  const std::vector<std::string> words = CaptionWords(caption);
  std::vector<std::string> lines{words.front()};
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string longer = lines.back() + ' ' + words[i];
    // Blanks that stand together are kept together, on the line they follow.
    if (words[i].empty() || widthOf(longer) <= width) {
      lines.back() = longer;
    } else {
      lines.push_back(words[i]);
    }
  }
  return lines;
}

}  // namespace buoyancy
