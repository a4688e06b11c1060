#include <gtest/gtest.h>

#include <string>

#include "program_window.h"
#include "wide_text.h"

namespace {

// The user's decimal separator in the regional settings, as Control Panel sets it.
void SetUserSeparator(const wchar_t* separator) {
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
}

// Every case starts and ends with the point of the prefix's own locale, whatever a failed run
// left behind.
class LocaleTest : public testing::Test {
 protected:
  void SetUp() override { SetUserSeparator(L"."); }
  void TearDown() override { SetUserSeparator(L"."); }
};

// (The program reads the separator again, and writes the labels' numbers again, when Windows
// says the regional settings changed; wine keeps a process's settings once read, so that is
// for a real Windows machine to show.)

// Under a comma, the default radius is written "0,15" and reads back without a box.
TEST_F(LocaleTest, UnderACommaTheDefaultsReadBackAsTheyAre) {
  SetUserSeparator(L",");
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  EXPECT_EQ(program.Text("Edit2"), L"0,15");
  program.Press("BitBtn1");
  EXPECT_EQ(program.WaitForBox(1000), nullptr);
  EXPECT_EQ(program.Text("Edit1"), L"1000");
  EXPECT_EQ(program.Text("Edit2"), L"0,15");
  EXPECT_EQ(program.Text("Edit3"), L"5");
  // The point is no separator there.
  program.SetText("Edit3", L"2.5");
  program.Press("BitBtn1");
  const HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ProgramWindow::ContentsOf(box).text,
            L"'\u20682.5\u2069' is not a valid floating point value.");
  ProgramWindow::CloseBox(box);
}

// In a translation the numbers of the labels and the range messages are written with the
// separator the fields are read with; the original texts stay exactly as they are.
TEST_F(LocaleTest, TranslatedNumbersAreWrittenWithTheSeparatorRead) {
  const struct {
    const wchar_t* separator;
    const wchar_t* arguments;
    const char* radiusLabel;
    const char* radiusMessage;
  } cases[] = {
      {L",", L"--language de", "Kugelradius, m (0; 0,5)",
       "Fehler: Der Radius ist zu groß.\r\nBitte eine Zahl bis höchstens 0,5 eingeben."},
      {L".", L"--language de", "Kugelradius, m (0; 0.5)",
       "Fehler: Der Radius ist zu groß.\r\nBitte eine Zahl bis höchstens 0.5 eingeben."},
      {L",", L"--language en", "Ball radius, m (0; 0,5)",
       "Error: the radius is too large.\r\nPlease enter a number no greater than 0,5."},
      {L",", L"", "Радиус шара,м, (0;0.5)",
       "error, incorrect size, \r\n please insert new number <=0,5"},
      {L".", L"", "Радиус шара,м, (0;0.5)",
       "error, incorrect size, \r\n please insert new number <=0,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(buoyancy::Utf8(std::wstring(c.separator) + L" " + c.arguments));
    SetUserSeparator(c.separator);
    ProgramWindow program(c.arguments);
    ASSERT_NE(program.Form(), nullptr);
    EXPECT_EQ(Unbroken(program.Text("StaticText2")), buoyancy::Wide(c.radiusLabel));
    program.SetText("Edit2", std::wstring(L"0") + c.separator + L"6");
    program.Press("BitBtn1");
    const HWND box = program.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ProgramWindow::ContentsOf(box).text, buoyancy::Wide(c.radiusMessage));
    ASSERT_TRUE(ProgramWindow::CloseBox(box));
  }
}

}  // namespace
