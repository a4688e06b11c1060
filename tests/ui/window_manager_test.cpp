// The window under a real window manager (the test runs under openbox): it has a frame, so
// the outer size differs from the client area, and it can be maximised, minimised and dragged.
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <string>

#include "box_driver.h"
#include "on_screen.h"
#include "window_fixture.h"

namespace {

// Presses the left button at `from`, drags to `to` and lets go, through the X server's test
// extension, as a user's mouse would.
void Drag(QPoint from, QPoint to) {
  QStringList args{QStringLiteral("mousemove"), QString::number(from.x()),
                   QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
  for (int step = 1; step <= 5; ++step) {
    const QPoint at = from + (to - from) * step / 5;
    args << QStringLiteral("sleep") << QStringLiteral("0.02") << QStringLiteral("mousemove")
         << QString::number(at.x()) << QString::number(at.y());
  }
  args << QStringLiteral("mouseup") << QStringLiteral("1");
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0);
}

// Waits until the window manager has framed the window.
bool Framed(const QWidget& window) {
  return WaitFor([&] { return window.frameGeometry().size() != window.geometry().size(); });
}

class FramedWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(Framed(*form)) << "no window manager framed the window";
  }
};

TEST_F(FramedWindowTest, PlacedAtItsDesignedPosition) {
  EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(345, 107));
  EXPECT_EQ(form->geometry().size(), QSize(781, 614));
}

// The view's aspect ratio is that of the outer frame, caption and border included, while the
// viewport is the client area inside the scroll bars.
TEST_F(FramedWindowTest, PictureFollowsTheOuterFramesAspectRatio) {
  ASSERT_NE(form->frameGeometry().width() * form->height(),
            form->frameGeometry().height() * form->width())
      << "frame and client area have the same shape";
  ASSERT_TRUE(WaitForFrames(*form, 3));
  ExpectVesselWhereTheViewPutsIt(OnScreen(*form), MappingOf(*form));
}

// The border is fixed: dragging it changes nothing, while an ordinary window's border drag,
// done right after, resizes that window. Maximise and restore still work, and the picture
// follows.
TEST_F(FramedWindowTest, BorderRefusesADragWhileMaximiseWorks) {
  QWidget ordinary;
  ordinary.setWindowTitle(QStringLiteral("ordinary"));
  ordinary.move(20, 780);
  ordinary.resize(200, 120);
  ordinary.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ordinary));
  ASSERT_TRUE(Framed(ordinary));

  const QRect before = form->frameGeometry();
  const QPoint formEdge(before.right(), before.center().y());
  Drag(formEdge, formEdge + QPoint(80, 0));
  const QRect ordinaryBefore = ordinary.frameGeometry();
  const QPoint ordinaryEdge(ordinaryBefore.right(), ordinaryBefore.center().y());
  Drag(ordinaryEdge, ordinaryEdge + QPoint(80, 0));
  // The window manager handles the drags in order: once the second has resized its window,
  // the first has been dealt with.
  ASSERT_TRUE(WaitFor([&] { return ordinary.width() > 240; }))
      << "an ordinary border drag did nothing; width " << ordinary.width();
  EXPECT_EQ(form->frameGeometry(), before);
  EXPECT_EQ(form->size(), QSize(781, 614));

  const QPoint panel = form->Panel1->mapTo(form.get(), QPoint(0, 0));
  form->showMaximized();
  QScrollArea* area = form->ScrollArea();
  ASSERT_TRUE(WaitFor([&] {
    return form->width() > 1000 && form->height() > 700 &&
           !area->horizontalScrollBar()->isVisible() &&
           form->Surface()->PixelWidth() == area->viewport()->width();
  })) << "not maximised: " << form->width() << "x" << form->height();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(form->Panel1->mapTo(form.get(), QPoint(0, 0)), panel) << "the panel stays";
  ASSERT_TRUE(WaitForFrames(*form, 3));
  EXPECT_EQ(form->Surface()->PixelWidth(), area->viewport()->width());
  EXPECT_EQ(form->Surface()->PixelHeight(), area->viewport()->height());
  ExpectVesselWhereTheViewPutsIt(OnScreen(*form), MappingOf(*form), {0.0}, 2.0);

  form->showNormal();
  ASSERT_TRUE(WaitFor([&] {
    return form->size() == QSize(781, 614) && area->horizontalScrollBar()->isVisible();
  }));
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  ASSERT_TRUE(WaitFor([&] { return form->Surface()->PixelWidth() == area->viewport()->width(); }));
  ASSERT_TRUE(WaitForFrames(*form, 3));
  ExpectVesselWhereTheViewPutsIt(OnScreen(*form), MappingOf(*form));
}

// Minimised, the window draws nothing; restored, it draws again.
TEST_F(FramedWindowTest, NoFramesWhileMinimised) {
  form->showMinimized();
  ASSERT_TRUE(WaitFor([&] { return form->isMinimized() && !form->Surface()->isExposed(); }));
  const int frames = form->Surface()->PresentedFrames();
  QTest::qWait(100);
  EXPECT_EQ(form->Surface()->PresentedFrames(), frames);
  form->showNormal();
  EXPECT_TRUE(WaitForFrames(*form, 3));
}

// A message box sits in the middle of the screen, frame included, and is transient for the
// main window, which is what makes a window manager minimise it only together with the window
// (openbox minimises the whole family from its topmost parent).
TEST_F(FramedWindowTest, MessageBoxCentredAndTransientForTheWindow) {
  Type(form->Edit3, "0");
  QRect box;
  QRect screen;
  std::string transientFor;
  const auto boxes = ClickServingBoxes(form->BitBtn1, {}, [&] {
    QWidget* open = QApplication::activeModalWidget();
    if (!Framed(*open)) return;
    screen = open->screen()->geometry();
    WaitFor([&] {
      return (open->frameGeometry().center() - screen.center()).manhattanLength() <= 2;
    });
    box = open->frameGeometry();
    transientFor = TextProperty(open->winId(), "WM_TRANSIENT_FOR");
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_LE((box.center() - screen.center()).manhattanLength(), 2)
      << "box frame at " << box.x() << "," << box.y() << " " << box.width() << "x"
      << box.height();
  const auto window = static_cast<xcb_window_t>(form->winId());
  EXPECT_EQ(transientFor, std::string(reinterpret_cast<const char*>(&window), sizeof window));
}

}  // namespace
