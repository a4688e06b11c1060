#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number_text.h"
#include "parameter_entry.h"
#include "program_window.h"
#include "wide_text.h"

namespace {

const std::vector<std::wstring> OnlyOk = {L"OK"};
// The application's title, buoyancy.exe's name up to its dot.
const std::wstring Title = L"buoyancy";

// The out-of-range values come up one box at a time, in the order radius, mass, density, each
// until it is closed; the run and the picture go on behind them.
TEST(BoxTest, RangeMessagesComeOneAfterAnotherEachUntilClosed) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  program.SetText("Edit1", L"0");
  program.SetText("Edit2", L"0.6");
  program.SetText("Edit3", L"0");
  program.Press("BitBtn1");

  for (const char* message :
       {buoyancy::RadiusMessage, buoyancy::MassMessage, buoyancy::DensityMessage}) {
    const HWND box = program.WaitForBox();
    ASSERT_NE(box, nullptr) << message;
    const BoxContents contents = ProgramWindow::ContentsOf(box);
    EXPECT_EQ(contents.caption, Title);
    EXPECT_EQ(contents.text, buoyancy::Wide(message));
    EXPECT_FALSE(contents.icon);
    EXPECT_EQ(contents.buttons, OnlyOk);
    EXPECT_FALSE(IsWindowEnabled(program.Form())) << "the window takes no input meanwhile";
    // Paints go on inside the box's loop, and the box stays until it is closed.
    EXPECT_GT(program.NextFrame().width, 0);
    Sleep(300);
    EXPECT_EQ(program.WaitForBox(0), box);
    EXPECT_EQ(ProgramWindow::ContentsOf(box).text, contents.text);
    ASSERT_TRUE(ProgramWindow::CloseBox(box));
  }
  EXPECT_EQ(program.WaitForBox(500), nullptr);
  EXPECT_EQ(program.Text("Edit2"), L"0.5");
  EXPECT_EQ(program.Text("Edit3"), L"5");
  EXPECT_EQ(program.Text("Edit1"), L"1000");
  EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(program.Form()) != FALSE; }));
}

// The run goes on behind a box: a slowly rising ball goes on up through the liquid while the
// message for a second Go! is open; a click sent to the buttons meanwhile is dropped.
TEST(BoxTest, TheRunGoesOnBehindABoxWhichTakesNoPresses) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  const ViewMapping map = MappingOf(program, program.NextFrame());
  // Nearly as heavy as the water it displaces: it takes seconds to reach the surface.
  program.SetText("Edit3", L"12");
  program.Press("BitBtn1");
  ASSERT_TRUE(WaitFor([&] { return BallBetweenBottomAndSurface(program.NextFrame(), map); }));
  program.SetText("Edit2", L"0.6");
  program.Press("BitBtn1");
  const HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  program.Press("BitBtn1");
  program.Press("BitBtn2");
  EXPECT_TRUE(WaitFor([&] { return !BallBetweenBottomAndSurface(program.NextFrame(), map); }))
      << "the ball reaches the surface";
  EXPECT_EQ(program.WaitForBox(0), box) << "the box is still open, and the only one";
  ASSERT_TRUE(ProgramWindow::CloseBox(box));
  EXPECT_EQ(program.WaitForBox(500), nullptr) << "the Go! sent meanwhile was dropped";
  // A Restart would have put the ball back across the bottom line, where it would rest.
  const int bottom = static_cast<int>(map.Row(0.0));
  int first = 0;
  int last = 0;
  const Picture frame = program.NextFrame();
  ASSERT_TRUE(DrawnExtent(frame, static_cast<int>(map.Column(0.0)), bottom - 12, bottom + 12,
                          &first, &last));
  EXPECT_LE(last - first, 2) << "so was the Restart: only the bottom line is drawn there";
}

// A text that is not a number: the error box with the stop icon, and nothing written back.
TEST(BoxTest, ATextThatIsNoNumberShowsTheErrorBox) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  program.SetText("Edit2", L"abc");
  program.Press("BitBtn1");
  const HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  const BoxContents contents = ProgramWindow::ContentsOf(box);
  EXPECT_EQ(contents.caption, Title);
  EXPECT_EQ(contents.text, L"'\u2068abc\u2069' is not a valid floating point value.");
  EXPECT_TRUE(contents.icon);
  EXPECT_EQ(contents.buttons, OnlyOk);
  ASSERT_TRUE(ProgramWindow::CloseBox(box));
  EXPECT_EQ(program.WaitForBox(500), nullptr);
  EXPECT_EQ(program.Text("Edit2"), L"abc");
  EXPECT_EQ(program.Text("Edit1"), L"1000");
}

TEST(LanguageTest, GermanShowsTheGermanLabelsAndMessages) {
  ProgramWindow program(L"--language de");
  ASSERT_NE(program.Form(), nullptr);
  EXPECT_EQ(Unbroken(program.Text("StaticText4")),
            buoyancy::Wide("Dichte der Flüssigkeit, kg/m³ (> 0)"));
  EXPECT_EQ(program.Text("BitBtn1"), L"Go!");
  wchar_t picture[256] = {};
  GetWindowTextW(program.PictureWindow(), picture, 256);
  EXPECT_EQ(picture, buoyancy::Wide("Ein Gefäß mit Flüssigkeit, von der Seite gesehen, mit einer "
                                    "Kugel darin"))
      << "the picture's accessible name";
  // (The range message's words and numbers: LocaleTest.)
}

}  // namespace
