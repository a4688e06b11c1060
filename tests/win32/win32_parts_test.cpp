/*
 * Tests the parts that need no window: the title made from a path, the conversion between UTF-8
 * and wide text, the translations and the command line. Each test calls the functions directly and
 * compares their results with fixed values. The translation test switches the language with
 * UseLanguage, a setting that later Translate calls depend on, so its steps have to stay in order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "application_title.h"
#include "command_line.h"
#include "designed_layout.h"
#include "language.h"
#include "number_text.h"
#include "parameter_entry.h"
#include "spoken_state.h"
#include "wide_text.h"

namespace {

TEST(ApplicationTitleTest, IsTheFileNameCutAtItsFirstDotLoweredAfterTheFirst) {
  // The cases cover both kinds of slash, a second dot ("my.buoyancy.exe" gives "my"), a lower-case
  // first letter left as it is, and letters outside ASCII.
  const struct {
    const wchar_t* path;
    const wchar_t* title;
  } cases[] = {
      {L"C:\\Program Files\\buoyancy\\buoyancy.exe", L"buoyancy"},
      {L"D:\\USB\\BUOYANCY.EXE", L"Buoyancy"},
      {L"Z:/tmp/my.buoyancy.exe", L"my"},
      {L"\\\\server\\share\\bUOYANCY-2.exe", L"buoyancy-2"},
      {L"ПЛАВАНИЕ.exe", L"Плавание"},
  };
  for (const auto& c : cases) EXPECT_EQ(buoyancy::ApplicationTitle(c.path), c.title) << c.path;
}

TEST(WideTextTest, RoundTripsUtf8) {
  const std::string text = "Плотность ж. кг\\м^3, (>0) \U0001F30A";
  EXPECT_EQ(buoyancy::Utf8(buoyancy::Wide(text)), text);
  // The explicit length 3 matters: built from the literal alone, the string would end at the NUL
  // with size 1.
  EXPECT_EQ(buoyancy::Wide(std::string("a\0b", 3)).size(), 3u) << "a NUL is kept";
}

// The translation table is made from the same files the other windows read: its source texts
// are the program's own, byte for byte (the radius message's CR LF included).
TEST(TranslationTest, EveryProgramTextHasItsTranslations) {
  EXPECT_EQ(buoyancy::TranslatedLanguages(), (std::vector<std::string>{"de", "en"}));
  for (const std::string code : {"de", "en"}) {
    buoyancy::UseLanguage(code);
    for (const char* message : {buoyancy::RadiusMessage, buoyancy::MassMessage,
                                buoyancy::DensityMessage, buoyancy::ConversionMessage}) {
      const std::string shown = buoyancy::Translate(buoyancy::EntryMessageContext, message);
      // Translate hands back the source text when it has no translation, so equality here means a
      // missing entry.
      EXPECT_NE(shown, message) << code << ": " << message;
      // Compares pointers, which works because `message` was taken from this same constant.
      if (message == buoyancy::ConversionMessage) {
        EXPECT_NE(shown.find("%1"), std::string::npos) << code;
      }
    }
    for (const buoyancy::DesignedControl& control : buoyancy::DesignedControls) {
      if (control.Kind != buoyancy::ControlKind::Label) continue;
      EXPECT_NE(buoyancy::Translate("TForm1", control.Caption), control.Caption)
          << code << ": " << control.Name;
    }
  }
  buoyancy::UseLanguage("de");
  EXPECT_EQ(buoyancy::Translate(buoyancy::EntryMessageContext, buoyancy::RadiusMessage),
            "Fehler: Der Radius ist zu groß.\r\nBitte eine Zahl bis höchstens 0,5 eingeben.");
  EXPECT_EQ(buoyancy::Translate(buoyancy::EntryMessageContext, buoyancy::ConversionMessage),
            "„%1“ ist keine gültige Zahl.");
  // Back to the original texts, which also keeps German from lasting into tests run afterwards in
  // this process.
  buoyancy::UseLanguage(buoyancy::OriginalLanguage);
  EXPECT_EQ(buoyancy::Translate(buoyancy::EntryMessageContext, buoyancy::RadiusMessage),
            buoyancy::RadiusMessage);
  EXPECT_STREQ(buoyancy::Translate("Nowhere", "Unknown text").c_str(), "Unknown text");
}

TEST(CommandLineTest, TakesTheProgramsOwnOptionsOnly) {
  using Action = buoyancy::CommandLine::Action;
  const auto parse = [](std::vector<std::string> arguments) {
    // Puts the program's name first, where a real argument list has it.
    arguments.insert(arguments.begin(), "buoyancy.exe");
    return buoyancy::ParseCommandLine(arguments);
  };
  EXPECT_EQ(parse({}).action, Action::Run);
  EXPECT_EQ(parse({"--language", "de"}).language, "de");
  // Both spellings are accepted, and the last one given wins.
  EXPECT_EQ(parse({"--language=en", "--language", "de"}).language, "de");
  EXPECT_EQ(parse({"--language"}).language, "");
  // Help comes out ahead of a version option that follows it.
  EXPECT_EQ(parse({"--help", "--version"}).action, Action::Help);
  EXPECT_EQ(parse({"--version"}).action, Action::Version);
  EXPECT_EQ(parse({"--test-picture", "C:\\t"}).testPicture, "C:\\t");
  for (const std::vector<std::string>& refused : std::vector<std::vector<std::string>>{
           {"-platform", "windows"}, {"stray"}, {"--help=1"}, {"--test-picture"}}) {
    const buoyancy::CommandLine line = parse(refused);
    EXPECT_EQ(line.action, Action::Refuse) << refused[0];
    // Searching backward from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(line.error.rfind("buoyancy: ", 0), 0u) << line.error;
  }
  EXPECT_NE(buoyancy::UsageText({"de", "en"}).find("de, en or original"), std::string::npos);
}

}  // namespace
