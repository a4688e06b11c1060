#include <gtest/gtest.h>

#include <QLocale>
#include <QThread>
#include <QTimer>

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
