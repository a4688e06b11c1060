// The decimal numbers of a translated text written with the separator the fields are read with.
#include "translated_numbers.h"

#include <gtest/gtest.h>

#include "box_text.h"
#include "number_text.h"

namespace buoyancy {
namespace {

TEST(TranslatedNumbersTest, OnlyAPointOrCommaBetweenDigitsIsASeparator) {
  const struct {
    const char* text;
    const char* separator;
    const char* written;
  } cases[] = {
      {"Ball radius, m (0; 0.5)", ",", "Ball radius, m (0; 0,5)"},
      {"Kugelradius, m (0; 0.5)", ".", "Kugelradius, m (0; 0.5)"},
      {"bis höchstens 0,5 eingeben.", ".", "bis höchstens 0.5 eingeben."},
      {"no greater than 0.5.", ",", "no greater than 0,5."},
      // Several characters in UTF-8: the Arabic decimal separator.
      {"(0; 0.5)", "\u066b", "(0; 0\u066b5)"},
      {"0.25 and 1,5", ",", "0,25 and 1,5"},
      // Punctuation that is no separator: between a digit and a blank or a letter, at an end.
      {"Kugelmasse, kg (> 0)", ".", "Kugelmasse, kg (> 0)"},
      {"5, 6. 7,a .5 5.", ",", "5, 6. 7,a .5 5."},
      {"", ",", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithDecimalSeparator(c.text, c.separator), c.written) << c.text;
  }
}

// A translation is shown with the separator; a text left untranslated, as the original has it.
TEST(TranslatedNumbersTest, OnlyATranslationIsRewritten) {
  EXPECT_EQ(ShownTranslation("(0;0.5)", "Kugelradius, m (0; 0.5)", ","), "Kugelradius, m (0; 0,5)");
  EXPECT_EQ(ShownTranslation("number <=0,5", "no greater than 0,5.", "."), "no greater than 0.5.");
  EXPECT_EQ(ShownTranslation("number <=0,5", "number <=0,5", "."), "number <=0,5");
  EXPECT_EQ(ShownTranslation("(0;0.5)", "(0;0.5)", ","), "(0;0.5)");
}

// A box's text: a range message's numbers rewritten as any translation's, a refused text put
// in as typed, between isolates, whatever separator or %1 it holds.
TEST(TranslatedNumbersTest, BoxTextQuotesTheRefusedTextAsTyped) {
  EXPECT_EQ(BoxText({RadiusMessage, ""}, "bis höchstens 0,5 eingeben.", "."),
            "bis höchstens 0.5 eingeben.");
  EXPECT_EQ(BoxText({RadiusMessage, ""}, RadiusMessage, "."), RadiusMessage);
  EXPECT_EQ(BoxText({ConversionMessage, "1.5x"}, "„%1“ ist 2.5", ","),
            "„\u20681.5x\u2069“ ist 2,5");
  EXPECT_EQ(BoxText({ConversionMessage, std::string("%1\0", 3)}, ConversionMessage, ","),
            "'\u2068%1" + std::string(1, '\0') + "\u2069' is not a valid floating point value.");
}

}  // namespace
}  // namespace buoyancy
