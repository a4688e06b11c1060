// The window on a scaled screen (QT_SCALE_FACTOR, as a desktop's 150 % or 200 % sets it),
// framed by a window manager: the whole window, frame included, stays on the screen, and at
// 100 % it sits at its designed place with its designed size.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <cstdlib>

#include "window_fixture.h"
#include "window_frame.h"

namespace {

TEST_F(WindowTest, WholeFrameStaysOnTheScreen) {
  ASSERT_NE(SettledFrame(*form).frame, XCB_NONE) << "no window manager framed the window";
  const QScreen* screen = form->screen();
  const double scale = form->devicePixelRatio();
  const char* asked = std::getenv("QT_SCALE_FACTOR");
  ASSERT_NE(asked, nullptr);
  ASSERT_DOUBLE_EQ(scale, std::atof(asked));
  EXPECT_EQ(screen->geometry().size() * scale, QSize(1920, 1080));

  const QRect frame = form->frameGeometry();
  EXPECT_TRUE(screen->availableGeometry().contains(frame))
      << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
      << " at scale " << scale;
  const QSize designedFrame = QSize(781, 614).grownBy(form->windowHandle()->frameMargins());
  const QSize available = screen->availableGeometry().size();
  if (scale == 1.0) {
    EXPECT_EQ(frame.topLeft(), QPoint(345, 107));
    EXPECT_EQ(form->size(), QSize(781, 614));
  } else if (designedFrame.boundedTo(available) == designedFrame) {
    EXPECT_EQ(form->size(), QSize(781, 614)) << "moved in, not cut";
  } else {
    EXPECT_EQ(frame.size(), designedFrame.boundedTo(available)) << "cut to the screen";
  }
  // What the screen cannot show the scroll bars reach.
  EXPECT_TRUE(form->ScrollArea()->verticalScrollBar()->isVisible());
}

}  // namespace
