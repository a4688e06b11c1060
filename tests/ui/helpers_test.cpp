#include <gtest/gtest.h>

#include <QLocale>
#include <QThread>
#include <QTimer>
#include <cmath>

#include "application_title.h"
#include "decimal_separator.h"
#include "timer_switch.h"
#include "window_placement.h"

namespace {

// The frame at its place where the area holds it; else moved in by the least distance, and
// cut to the area where the area is the smaller.
TEST(PlaceOnScreenTest, WholeFrameOnTheArea) {
  const QMargins frame(1, 20, 1, 1);
  const struct {
    QRect area;
    QRect client;
  } cases[] = {
      {QRect(0, 0, 1280, 1024), QRect(346, 127, 781, 614)},  // designed place
      {QRect(0, 0, 1280, 720), QRect(346, 105, 781, 614)},   // 150 % of 1920 x 1080: moved up
      {QRect(0, 0, 1000, 800), QRect(218, 127, 781, 614)},   // moved left
      {QRect(0, 0, 960, 540), QRect(178, 20, 781, 519)},     // 200 %: moved, cut in height
      {QRect(100, 30, 700, 500), QRect(101, 50, 698, 479)},  // smaller both ways, offset
  };
  for (const auto& c : cases) {
    const QRect placed = buoyancy::PlaceOnScreen(QPoint(345, 107), QSize(781, 614), frame, c.area);
    EXPECT_EQ(placed, c.client) << c.area.width() << "x" << c.area.height();
    EXPECT_TRUE(c.area.contains(placed.marginsAdded(frame)));
  }
}

// On a scaled screen the frame, in device pixels, stays inside the work area once Qt has
// scaled the client area back (each coordinate times the scale, rounded), however the
// rounding falls; unscaled, the placing is the plain one.
TEST(PlaceOnScreenTest, ScaledWholeFrameOnTheAreaInDevicePixels) {
  const auto device = [](int logical, double scale) {
    return static_cast<int>(std::lround(logical * scale));
  };
  const struct {
    double scale;
    QMargins frame;
    QRect area;
  } cases[] = {
      {1.0, QMargins(1, 20, 1, 1), QRect(0, 0, 1280, 1024)},
      {1.5, QMargins(1, 20, 1, 5), QRect(0, 0, 1920, 1080)},    // openbox at 150 %
      {1.5, QMargins(5, 29, 5, 5), QRect(0, 0, 1920, 1080)},    // xfwm4
      {1.5, QMargins(5, 24, 5, 5), QRect(0, 0, 1920, 1054)},    // icewm, taskbar below
      {1.25, QMargins(1, 20, 1, 5), QRect(0, 0, 1366, 741)},    // odd lengths
      {1.75, QMargins(3, 31, 3, 3), QRect(0, 27, 1920, 1053)},  // panel above, cut in height
      {2.0, QMargins(2, 40, 2, 10), QRect(0, 0, 1920, 1080)},   // cut in height
  };
  for (const auto& c : cases) {
    const QRect placed =
        buoyancy::PlaceOnScaledScreen(QPoint(345, 107), QSize(781, 614), c.frame, c.area, c.scale);
    const QRect client(device(placed.x(), c.scale), device(placed.y(), c.scale),
                       device(placed.width(), c.scale), device(placed.height(), c.scale));
    const QRect outer = client.marginsAdded(c.frame);
    EXPECT_TRUE(c.area.contains(outer))
        << "scale " << c.scale << ": frame " << outer.x() << "," << outer.y() << " "
        << outer.width() << "x" << outer.height();
    // Nothing cut that the area holds, and the rest cut by less than a pixel of Qt's.
    if (placed.height() < 614)
      EXPECT_GT(outer.height() + c.scale, c.area.height()) << "scale " << c.scale;
    else
      EXPECT_EQ(client.height(), device(614, c.scale));
    EXPECT_EQ(placed.width(), 781) << "scale " << c.scale;
  }
  EXPECT_EQ(buoyancy::PlaceOnScaledScreen(QPoint(345, 107), QSize(781, 614), QMargins(1, 20, 1, 1),
                                          QRect(0, 0, 1280, 1024), 1.0),
            QRect(346, 127, 781, 614));
  // 1920 x 1080 at 150 % under openbox: 133 + 946 ends at the screen's last row but one (a
  // client top of 154 would need Qt's 102.67).
  EXPECT_EQ(buoyancy::PlaceOnScaledScreen(QPoint(345, 107), QSize(781, 614), QMargins(1, 20, 1, 5),
                                          QRect(0, 0, 1920, 1080), 1.5),
            QRect(346, 102, 781, 614));
}

TEST(ApplicationTitleTest, FileNameCutAtTheFirstDotRestLowered) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/usr/local/bin/buoyancy", "buoyancy"},
      {"/opt/demo/Project1.exe", "Project1"},
      {"/x/BUOYANCY", "Buoyancy"},
      {"/x/MyDemo.Tar.Gz", "Mydemo"},
      {"relative/ui_tests", "ui_tests"},
      {"/x/.hidden", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(buoyancy::ApplicationTitle(QString::fromUtf8(c.path)), c.title) << c.path;
  }
}

TEST(DecimalSeparatorTest, TheLocalesOwnCharacterInUtf8) {
  const struct {
    QLocale locale;
    const char* separator;
  } cases[] = {
      {QLocale(QLocale::C), "."},
      {QLocale(QLocale::German, QLocale::Germany), ","},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "."},
      // U+066B ARABIC DECIMAL SEPARATOR.
      {QLocale(QLocale::Arabic, QLocale::Egypt), "\xD9\xAB"},
      {QLocale(QLocale::Persian, QLocale::Iran), "\xD9\xAB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(buoyancy::DecimalSeparator(c.locale), c.separator) << c.locale.name().toStdString();
  }
}

// Switching on a running timer keeps its period; off stops it; on again starts a fresh one.
// No events are handled during the test, so the timer never ticks.
TEST(SwitchTimerTest, OnKeepsARunningPeriodOffStopsOnStartsFresh) {
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(20);
  buoyancy::SwitchTimer(timer, true);
  ASSERT_TRUE(timer.isActive());
  QThread::msleep(12);
  const int left = timer.remainingTime();
  ASSERT_LE(left, 8);
  buoyancy::SwitchTimer(timer, true);
  EXPECT_TRUE(timer.isActive());
  EXPECT_LE(timer.remainingTime(), left);

  buoyancy::SwitchTimer(timer, false);
  EXPECT_FALSE(timer.isActive());
  buoyancy::SwitchTimer(timer, false);
  EXPECT_FALSE(timer.isActive());
  buoyancy::SwitchTimer(timer, true);
  EXPECT_TRUE(timer.isActive());
  EXPECT_GE(timer.remainingTime(), 15);
}

}  // namespace
