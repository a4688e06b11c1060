// A label's caption broken into lines: only between words, a bracketed range kept whole.
#include "caption_words.h"

#include <gtest/gtest.h>

namespace buoyancy {
namespace {

using Lines = std::vector<std::string>;

TEST(CaptionWordsTest, ABracketedRangeIsOneWord) {
  EXPECT_EQ(CaptionWords("Dichte der Flüssigkeit, kg/m³ (> 0)"),
            (Lines{"Dichte", "der", "Flüssigkeit,", "kg/m³", "(> 0)"}));
  EXPECT_EQ(CaptionWords("Kugelradius, m (0; 0,5)"), (Lines{"Kugelradius,", "m", "(0; 0,5)"}));
  EXPECT_EQ(CaptionWords("[a b] (c (d e) f) g"), (Lines{"[a b]", "(c (d e) f)", "g"}));
  // A closing bracket with none open is a character like another.
  EXPECT_EQ(CaptionWords("a) b"), (Lines{"a)", "b"}));
  EXPECT_EQ(CaptionWords("a  b"), (Lines{"a", "", "b"}));
  EXPECT_EQ(CaptionWords(""), (Lines{""}));
}

// Each byte 1 px wide: a line's width is its length.
int Bytes(const std::string& line) { return static_cast<int>(line.size()); }

TEST(CaptionLinesTest, BreaksOnlyBetweenWordsEachLineAsFullAsItFits) {
  const struct {
    const char* caption;
    int width;
    Lines lines;
  } cases[] = {
      {"Kugelmasse, kg (> 0)", 40, {"Kugelmasse, kg (> 0)"}},
      {"Kugelmasse, kg (> 0)", 14, {"Kugelmasse, kg", "(> 0)"}},
      {"Kugelmasse, kg (> 0)", 13, {"Kugelmasse,", "kg (> 0)"}},
      // A word wider than the width stands alone rather than being cut.
      {"Kugelmasse, kg (> 0)", 3, {"Kugelmasse,", "kg", "(> 0)"}},
      {"ab (0; 0.5)", 4, {"ab", "(0; 0.5)"}},
      // Blanks that stand together stay on the line before them.
      {"ab  cd", 3, {"ab ", "cd"}},
  };
  for (const auto& c : cases) {
    const Lines lines = CaptionLines(c.caption, c.width, Bytes);
    EXPECT_EQ(lines, c.lines) << c.caption << " at " << c.width;
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, c.caption) << "the lines give the caption back";
  }
}

}  // namespace
}  // namespace buoyancy
