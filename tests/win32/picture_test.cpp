/*
 * Reads the program's window back as pixels and checks what is drawn, in which colours and where.
 * Each test starts its own ProgramWindow and takes frames from it; those about position turn the
 * view's coordinates into pixel columns and rows through the ViewMapping that MappingOf gives for
 * a frame. CountColours sums up a whole frame, while DrawnNear looks for anything but background
 * around one point. The ball's test also drives the form, so it polls frames until the new picture
 * appears.
 */
#include <gtest/gtest.h>

#include "program_window.h"
#include "simulation_state.h"

namespace {

// Pixels drawn in the full drawing colour and in the ambient colour.
struct Colours {
  int full = 0;
  int ambient = 0;
};

// The two colours are tested separately, and a pixel that is neither, such as background, adds to
// no count.
Colours CountColours(const Picture& frame) {
  Colours counts;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (IsFullColour(frame.At(x, y))) ++counts.full;
      if (IsAmbientColour(frame.At(x, y))) ++counts.ambient;
    }
  }
  return counts;
}

// Searches a square of 2 * slack + 1 pixels a side, nine pixels at the default slack of 1, so a
// line rounded to a neighbouring row or column is still found.
bool DrawnNear(const Picture& frame, double column, double row, int slack = 1) {
  for (int dy = -slack; dy <= slack; ++dy) {
    for (int dx = -slack; dx <= slack; ++dx) {
      if (!IsBackground(frame.At(static_cast<int>(column) + dx, static_cast<int>(row) + dy))) {
        return true;
      }
    }
  }
  return false;
}

// The first frame is drawn before any lighting is set up: unlit, in the full drawing colour;
// every later one is lit by the ambient term alone.
TEST(PictureTest, FirstFrameIsUnlitAndLaterOnesAmbient) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  const Picture firstFrame = program.FirstFrame();
  ASSERT_GT(firstFrame.width, 0);
  const Colours first = CountColours(firstFrame);
  const Rgb corner = firstFrame.At(2, 2);
  EXPECT_GT(first.full, 500) << "the vessel in the full drawing colour; corner " << corner.red
                             << " " << corner.green << " " << corner.blue;
  EXPECT_EQ(first.ambient, 0);
  const Colours later = CountColours(program.NextFrame());
  EXPECT_GT(later.ambient, 500);
  EXPECT_EQ(later.full, 0);
}

TEST(PictureTest, ShowsTheVesselOnTheClearColourWhereTheViewPutsIt) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  const Picture frame = program.NextFrame();
  ASSERT_GT(frame.width, 0);
  RECT client;
  // A client rectangle starts at 0, 0, so right and bottom are its width and height.
  GetClientRect(program.Form(), &client);
  EXPECT_EQ(frame.width, client.right);
  EXPECT_EQ(frame.height, client.bottom);
  const ViewMapping map = MappingOf(program, frame);

  EXPECT_TRUE(IsBackground(frame.At(2, 2)));
  EXPECT_TRUE(IsBackground(frame.At(frame.width - 3, 2)));
  EXPECT_TRUE(IsBackground(frame.At(frame.width / 2, static_cast<int>(map.Row(4.0)))));
  // The bottom and the surface across the vessel, the walls up to 10.
  for (const double x : {-2.5, 2.5}) {
    // At 2.5 either side of the middle the column misses both the ball at 0 and the walls at 5.
    EXPECT_TRUE(DrawnNear(frame, map.Column(x), map.Row(0.0))) << "bottom at x " << x;
    EXPECT_TRUE(DrawnNear(frame, map.Column(x), map.Row(8.0))) << "surface at x " << x;
    // Here a wider slack makes the check stricter: all 49 pixels must be background.
    EXPECT_FALSE(DrawnNear(frame, map.Column(x), map.Row(4.0), 3)) << "liquid at x " << x;
  }
  for (const double x : {-5.0, 5.0}) {
    EXPECT_TRUE(DrawnNear(frame, map.Column(x), map.Row(5.0))) << "wall at x " << x;
    EXPECT_TRUE(DrawnNear(frame, map.Column(x), map.Row(9.8))) << "wall top at x " << x;
    EXPECT_FALSE(DrawnNear(frame, map.Column(x), map.Row(10.5), 1)) << "above the wall " << x;
  }
}

// After Go! and Restart the ball rests at its start height with the radius entered.
TEST(PictureTest, BallIsDrawnCentredAtItsHeight) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  Picture frame = program.NextFrame();
  const ViewMapping map = MappingOf(program, frame);
  const int column = static_cast<int>(map.Column(0.0));
  const double row = map.Row(buoyancy::StartHeight.ToDouble());
  int first = 0;
  int last = 0;
  ASSERT_TRUE(DrawnExtent(frame, column, static_cast<int>(row) - 15, static_cast<int>(row) + 15,
                          &first, &last));
  EXPECT_LE(last - first, 2) << "before Go! only the bottom line is drawn";

  program.SetText("Edit2", L"0.5");
  program.Press("BitBtn1");
  Sleep(200);
  program.Press("BitBtn2");
  // Frames may still show the earlier picture, so poll; an extent over 10 rows rules out the
  // bottom line alone. The captures leave first and last from the frame that passed.
  ASSERT_TRUE(WaitFor([&] {
    frame = program.NextFrame();
    return DrawnExtent(frame, column, static_cast<int>(row) - 15, static_cast<int>(row) + 15,
                       &first, &last) &&
           last - first > 10;
  }));
  // The + 1 takes in the last row's full height: rows 100 to 120 span 100 to 121, with the middle
  // at 110.5.
  EXPECT_NEAR((first + last + 1) / 2.0, row, 1.5);
}

}  // namespace
