#include <gtest/gtest.h>

#include "program_window.h"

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

// (The program reads the separator again when Windows says the regional settings changed;
// wine keeps a process's settings once read, so that is for a real Windows machine to show.)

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

}  // namespace
