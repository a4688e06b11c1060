// The window on a scaled screen (QT_SCALE_FACTOR, or Xft.dpi, as a desktop's 150 % or 200 %
// sets it), framed by a window manager: the whole window, frame included, stays on the screen
// to the last device pixel, at 100 % it sits at its designed place with its designed size, and
// maximising fills the screen at every scale.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "window_fixture.h"
#include "window_frame.h"

namespace {

// The scale the test is run at: QT_SCALE_FACTOR's, or where the desktop's Xft.dpi scales the
// screen, BUOYANCY_TEST_SCALE's.
double AskedScale() {
  for (const char* name : {"QT_SCALE_FACTOR", "BUOYANCY_TEST_SCALE"}) {
    if (const char* value = std::getenv(name)) return std::atof(value);
  }
  return 0.0;
}

// The work area the window manager publishes (_NET_WORKAREA, the first desktop's), in device
// pixels; the whole screen where it publishes none.
QRect WorkArea(const QWidget& window) {
  const std::string area = TextProperty(
      xcb_setup_roots_iterator(xcb_get_setup(XConnection())).data->root, "_NET_WORKAREA");
  if (area.size() < 4 * sizeof(uint32_t)) {
    return QRect(QPoint(), window.screen()->geometry().size() * window.devicePixelRatio());
  }
  uint32_t value[4];
  std::memcpy(value, area.data(), sizeof value);
  return QRect(static_cast<int>(value[0]), static_cast<int>(value[1]), static_cast<int>(value[2]),
               static_cast<int>(value[3]));
}

TEST_F(WindowTest, WholeFrameStaysOnTheScreen) {
  const WindowFrame framed = SettledFrame(*form);
  ASSERT_NE(framed.frame, XCB_NONE) << "no window manager framed the window";
  const QScreen* screen = form->screen();
  const double scale = form->devicePixelRatio();
  ASSERT_DOUBLE_EQ(scale, AskedScale());
  EXPECT_EQ(screen->geometry().size() * scale, QSize(1920, 1080));

  // As the X server has it, to the device pixel.
  const QRect area = WorkArea(*form);
  EXPECT_TRUE(area.contains(framed.outer))
      << "frame " << framed.outer.x() << "," << framed.outer.y() << " " << framed.outer.width()
      << "x" << framed.outer.height() << " on " << area.width() << "x" << area.height()
      << " at scale " << scale;
  const QSize designedFrame = QSize(781, 614).grownBy(form->windowHandle()->frameMargins());
  const QSize available = screen->availableGeometry().size();
  if (scale == 1.0) {
    EXPECT_EQ(framed.outer.topLeft(), QPoint(345, 107));
    EXPECT_EQ(form->size(), QSize(781, 614));
  } else if (designedFrame.boundedTo(available) == designedFrame) {
    EXPECT_EQ(form->size(), QSize(781, 614)) << "moved in, not cut";
  } else {
    // Cut to the screen, by less than one of Qt's pixels more than the screen needs.
    EXPECT_GT(framed.outer.height() + scale, area.height()) << "cut more than needed";
  }
  // What the screen cannot show the scroll bars reach.
  EXPECT_TRUE(form->ScrollArea()->verticalScrollBar()->isVisible());
}

// The resize steps are lifted at every scale: maximised by the program or by the user, the
// window fills the screen, and restored, it has its size again.
TEST_F(WindowTest, MaximisedByTheProgramAndByTheUser) {
  ASSERT_NE(SettledFrame(*form).frame, XCB_NONE) << "no window manager framed the window";
  ExpectMaximisedAndRestored(*form, [&](bool maximise) {
    if (maximise) {
      form->showMaximized();
    } else {
      form->showNormal();
    }
  });
  ASSERT_NE(SettledFrame(*form).frame, XCB_NONE);
  ExpectMaximisedAndRestored(*form, [&](bool maximise) { AskAsTheUser(*form, maximise); });
}

}  // namespace
