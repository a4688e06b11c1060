#include <gtest/gtest.h>

#include "designed_layout.h"
#include "program_window.h"

namespace {

using buoyancy::DesignedForm;
using buoyancy::DesignedPanel;

// The screen's dots per inch, as the display settings set them (a program reads them at start).
void SetScreenDpi(DWORD dpi) {
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi,
                  sizeof dpi);
}

int Scaled(int length, int dpi) { return MulDiv(length, dpi, 96); }

// At 150 % and 200 % the window lays itself out at the screen's dots per inch (it is aware of
// each monitor's): every length scaled, the whole window on the 1280 x 1024 screen, cut to it
// at 200 % with the scroll bars reaching the rest.
class ScalingTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { SetScreenDpi(static_cast<DWORD>(GetParam())); }
  void TearDown() override { SetScreenDpi(96); }
};

TEST_P(ScalingTest, LaysOutAtTheScreensDotsPerInch) {
  const int dpi = GetParam();
  ProgramWindow program;
  const HWND form = program.Form();
  ASSERT_NE(form, nullptr);
  RECT outer;
  GetWindowRect(form, &outer);
  EXPECT_GE(outer.left, 0);
  EXPECT_GE(outer.top, 0);
  EXPECT_LE(outer.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(outer.bottom, GetSystemMetrics(SM_CYSCREEN));
  RECT client;
  GetClientRect(form, &client);
  const int fullWidth = client.right + GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi));
  EXPECT_LE(fullWidth, Scaled(DesignedForm.ClientWidth, dpi));
  if (outer.right - outer.left < GetSystemMetrics(SM_CXSCREEN)) {
    EXPECT_EQ(fullWidth, Scaled(DesignedForm.ClientWidth, dpi)) << "not cut: as designed";
  }

  const RECT panel = PlaceOf(program.Panel());
  EXPECT_EQ(panel.left, Scaled(DesignedPanel.Left, dpi));
  EXPECT_EQ(panel.top, Scaled(DesignedPanel.Top, dpi));
  EXPECT_EQ(panel.right - panel.left, Scaled(DesignedPanel.Width, dpi));
  const RECT go = PlaceOf(program.Control("BitBtn1"));
  EXPECT_EQ(go.right - go.left, Scaled(121, dpi));
  EXPECT_EQ(go.bottom - go.top, Scaled(25, dpi));
  // The font is the designed 11 px at 96 dots per inch, scaled: a taller field holds it.
  const RECT edit = PlaceOf(program.Control("Edit1"));
  EXPECT_EQ(edit.bottom - edit.top, Scaled(21, dpi));
  EXPECT_EQ(CheckLabels(program).highest, Scaled(buoyancy::DesignedControls[0].Top, dpi))
      << "the original captions on the designed line";

  // The picture covers the client area and is drawn at its size.
  const Picture frame = program.NextFrame();
  EXPECT_EQ(frame.width, client.right);
  EXPECT_EQ(frame.height, client.bottom);
  // Scrolled to the end, the panel's far edges show.
  SendMessageW(form, WM_HSCROLL, SB_BOTTOM, 0);
  SendMessageW(form, WM_VSCROLL, SB_BOTTOM, 0);
  const RECT scrolled = PlaceOf(program.Panel());
  EXPECT_EQ(scrolled.right, client.right);
  EXPECT_EQ(scrolled.bottom, client.bottom);
}

// The German captions, longer, break in their scaled columns as they do at 96 dots per inch.
TEST_P(ScalingTest, GermanLabelsBreakInsideTheirScaledColumns) {
  ProgramWindow program(L"--language de");
  ASSERT_NE(program.Form(), nullptr);
  EXPECT_GE(CheckLabels(program).mostLines, 2u);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalingTest, testing::Values(144, 192));

}  // namespace
