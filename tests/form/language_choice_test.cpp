// Which language the program shows, and the separator it reads numbers with: what every front
// end takes from its toolkit's locale and command line.
#include "language_choice.h"

#include <gtest/gtest.h>

#include "locale_separator.h"

namespace buoyancy {
namespace {

TEST(LanguageChoiceTest, TheFlagWinsAndAnUnknownCodeIsSaidOnce) {
  const std::vector<std::string> known = {"de", "en"};
  std::string warning = "left over";
  EXPECT_EQ(ChosenLanguage(std::nullopt, "", known, &warning), "original");
  EXPECT_TRUE(warning.empty());
  EXPECT_EQ(ChosenLanguage(std::nullopt, "de", known, &warning), "de");
  EXPECT_EQ(ChosenLanguage(std::string("en"), "de", known, &warning), "en");
  EXPECT_EQ(ChosenLanguage(std::string("original"), "de", known, &warning), "original");
  EXPECT_TRUE(warning.empty());
  EXPECT_EQ(ChosenLanguage(std::string("xx"), "de", known, &warning), "original");
  EXPECT_EQ(warning,
            "buoyancy: --language: no language \"xx\" (de, en or original); showing the "
            "original texts");
  // The flag without a value asks for no language, which is not the environment's.
  EXPECT_EQ(ChosenLanguage(std::string(), "de", known, &warning), "original");
  EXPECT_NE(warning.find("--language: no language \"\""), std::string::npos) << warning;
  EXPECT_EQ(ChosenLanguage(std::nullopt, "fr", known, &warning), "original");
  EXPECT_EQ(warning,
            "buoyancy: BUOYANCY_LANGUAGE: no language \"fr\" (de, en or original); showing the "
            "original texts");
  EXPECT_EQ(ChosenLanguage(std::nullopt, "de", {}, &warning), "original") << "none built in";
}

TEST(LocaleSeparatorTest, IsTheLocalesOneCharacterOrAPoint) {
  EXPECT_EQ(SeparatorOf(u",", ","), ",");
  EXPECT_EQ(SeparatorOf(u"\u066B", "\u066B"), "\u066B");
  EXPECT_EQ(SeparatorOf(u"\U0001D7CE", "\U0001D7CE"), "\U0001D7CE") << "a surrogate pair";
  const std::u16string nul(1, u'\0');
  // The toolkit's UTF-8 of a lone surrogate is its replacement character.
  for (const std::u16string_view refused :
       {std::u16string_view(u""), std::u16string_view(u".."), std::u16string_view(nul),
        std::u16string_view(u"\xD800"), std::u16string_view(u"\xDC00"),
        std::u16string_view(u"\xDC00\xD800")}) {
    EXPECT_EQ(SeparatorOf(refused, "\uFFFD"), ".") << refused.size();
  }
}

}  // namespace
}  // namespace buoyancy
