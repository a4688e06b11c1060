// The window under a real window manager (openbox, icewm, fluxbox, xfwm4, mutter, metacity,
// marco): it has a frame, so the outer size differs from the client area, and it can be
// maximised, minimised and dragged.
#include "window_manager.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "application_title.h"
#include "box_driver.h"
#include "on_screen.h"
#include "program_icon.h"
#include "window_fixture.h"
#include "window_frame.h"

namespace {

// Runs xdotool with `args`, handling events meanwhile: a window manager that resizes in step
// with the window's redrawing (mutter, by _NET_WM_SYNC_REQUEST) waits for the windows of this
// process.
void Xdotool(const QStringList& args) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), args);
  ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000));
  ASSERT_EQ(xdotool.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(xdotool.exitCode(), 0);
}

// Presses the left button at `from`, drags to `to` and lets go, through the X server's test
// extension, as a user's mouse would. Where `followed` is given, the button is held at `to`
// until it holds (or a generous while), as a user holds it until the window has followed:
// mutter, resizing in step with a loaded window's redrawing, ends a resize at the release
// where the window has got to by then.
void Drag(QPoint from, QPoint to, const std::function<bool()>& followed = {}) {
  QStringList args{QStringLiteral("mousemove"), QString::number(from.x()),
                   QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
  for (int step = 1; step <= 5; ++step) {
    const QPoint at = from + (to - from) * step / 5;
    args << QStringLiteral("sleep") << QStringLiteral("0.02") << QStringLiteral("mousemove")
         << QString::number(at.x()) << QString::number(at.y());
  }
  Xdotool(args);
  if (followed) WaitFor(followed);
  Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Clicks the left button at `at`, as a user's mouse would.
void Click(QPoint at) {
  ASSERT_EQ(
      QProcess::execute(QStringLiteral("xdotool"),
                        {QStringLiteral("mousemove"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}),
      0);
}

// Waits until the window manager has framed the window and the frame has come to rest.
bool Framed(const QWidget& window) { return SettledFrame(window).frame != XCB_NONE; }

// Where window managers resize a window from: inside its frame, or just outside what shows
// where the manager resizes by invisible borders (the GNOME family, whose frame is no more
// than a title bar). `edge` is on the frame's edge; `outward` points away from the window.
QPoint OnBorder(const WindowFrame& frame, QPoint edge, QPoint inward, QPoint outward) {
  return frame.border.contains(edge + outward) ? edge + outward : edge + inward;
}
// At the bottom right-hand corner, where window managers put a resize grip.
QPoint Grip(const WindowFrame& frame) {
  return OnBorder(frame, frame.outer.bottomRight(), QPoint(-2, -2), QPoint(3, 3));
}
QPoint RightEdge(const WindowFrame& frame) {
  return OnBorder(frame, QPoint(frame.outer.right(), frame.outer.center().y()), QPoint(),
                  QPoint(3, 0));
}

class FramedWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(Framed(*form)) << "no window manager framed the window";
  }
};

TEST_F(FramedWindowTest, PlacedAtItsDesignedPosition) {
  EXPECT_EQ(SettledFrame(*form).outer.topLeft(), QPoint(345, 107));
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

// fluxbox binds a drag on any window's border to moving the window, never to resizing it.
bool BorderDragMoves(const QWidget& window) {
  return buoyancy::WindowManagerName(XConnection(), static_cast<xcb_window_t>(window.winId())) ==
         "Fluxbox";
}

// The border is fixed: dragging its edge or its corner changes nothing (where the window
// manager moves windows by their border, nothing but the place), while an ordinary window's
// corner drag, done right after, resizes that window (some window managers, fluxbox, resize
// only from the grips at the bottom corners). Maximise and restore still work, and the
// picture follows.
TEST_F(FramedWindowTest, BorderRefusesADragWhileMaximiseWorks) {
  QWidget ordinary;
  ordinary.setWindowTitle(QStringLiteral("ordinary"));
  ordinary.move(20, 780);
  ordinary.resize(200, 120);
  ordinary.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ordinary));
  ASSERT_TRUE(Framed(ordinary));

  const WindowFrame framed = SettledFrame(*form);
  const QRect before = framed.outer;
  ASSERT_FALSE(before.isNull());
  const QPoint formEdge = RightEdge(framed);
  Drag(formEdge, formEdge + QPoint(80, 0));
  // Where the edge drag moved the window, its corner went with it.
  const WindowFrame moved = SettledFrame(*form);
  ASSERT_FALSE(moved.outer.isNull());
  Drag(Grip(moved), Grip(moved) + QPoint(80, 40));
  const QPoint ordinaryGrip = Grip(SettledFrame(ordinary));
  Drag(ordinaryGrip, ordinaryGrip + QPoint(80, 40), [&] { return ordinary.width() > 240; });
  // The window manager handles the drags in order: once the second has resized its window,
  // the first has been dealt with.
  ASSERT_TRUE(WaitFor([&] { return ordinary.width() > 240; }))
      << "an ordinary corner drag did nothing; width " << ordinary.width();
  const QRect after = SettledFrame(*form).outer;
  EXPECT_EQ(after.size(), before.size());
  if (!BorderDragMoves(*form)) {
    EXPECT_EQ(after.topLeft(), before.topLeft());
  }
  EXPECT_EQ(form->size(), QSize(781, 614));

  const QPoint panel = form->Panel1->mapTo(form.get(), QPoint(0, 0));
  form->showMaximized();
  QScrollArea* area = form->ScrollArea();
  // The scroll area may pass through a layout with one bar on its way to the full size.
  ASSERT_TRUE(WaitFor([&] {
    return form->width() > 1000 && form->height() > 700 &&
           !area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible() &&
           form->Surface()->PixelWidth() == area->viewport()->width();
  })) << "not maximised: "
      << form->width() << "x" << form->height();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(form->Panel1->mapTo(form.get(), QPoint(0, 0)), panel) << "the panel stays";
  ASSERT_TRUE(Framed(*form));
  ASSERT_TRUE(WaitForFrames(*form, 3));
  EXPECT_EQ(form->Surface()->PixelWidth(), area->viewport()->width());
  EXPECT_EQ(form->Surface()->PixelHeight(), area->viewport()->height());
  ExpectVesselWhereTheViewPutsIt(OnScreen(*form), MappingOf(*form), {0.0}, 2.0);

  form->showNormal();
  ASSERT_TRUE(WaitFor([&] {
    return form->size() == QSize(781, 614) && area->horizontalScrollBar()->isVisible() &&
           area->verticalScrollBar()->isVisible();
  }));
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  ASSERT_TRUE(WaitFor([&] { return form->Surface()->PixelWidth() == area->viewport()->width(); }));
  ASSERT_TRUE(Framed(*form));
  ASSERT_TRUE(WaitForFrames(*form, 3));
  ExpectVesselWhereTheViewPutsIt(OnScreen(*form), MappingOf(*form));
}

// Minimised, the window draws nothing; restored, it draws again.
TEST_F(FramedWindowTest, NoFramesWhileMinimised) {
  MinimiseAsTheUser(*form);
  ASSERT_TRUE(WaitFor([&] { return form->isMinimized() && !form->Surface()->isExposed(); }));
  ASSERT_TRUE(Iconified(*form));
  const int frames = form->Surface()->PresentedFrames();
  QTest::qWait(100);
  EXPECT_EQ(form->Surface()->PresentedFrames(), frames);
  ASSERT_TRUE(RestoredAsTheUser(*form));
  ASSERT_TRUE(Framed(*form));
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
    screen = open->screen()->geometry();
    WaitFor(
        [&] {
          box = SettledFrame(*open).outer;
          return (box.center() - screen.center()).manhattanLength() <= 2;
        },
        20000);
    transientFor = TextProperty(open->winId(), "WM_TRANSIENT_FOR");
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_LE((box.center() - screen.center()).manhattanLength(), 2)
      << "box frame at " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
  const auto window = static_cast<xcb_window_t>(form->winId());
  EXPECT_EQ(transientFor, std::string(reinterpret_cast<const char*>(&window), sizeof window));
}

}  // namespace

namespace {

// The names of the atoms a window property holds.
std::vector<std::string> AtomNames(WId window, const char* property) {
  const std::string raw = TextProperty(window, property);
  std::vector<std::string> names;
  xcb_connection_t* c = XConnection();
  for (size_t at = 0; at + sizeof(xcb_atom_t) <= raw.size(); at += sizeof(xcb_atom_t)) {
    xcb_atom_t atom;
    std::memcpy(&atom, raw.data() + at, sizeof atom);
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
    if (reply == nullptr) continue;
    names.emplace_back(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    free(reply);
  }
  return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// How many pixels of the panel on screen differ from the panel as Qt draws it, over the part
// the client area shows, and how many pixels of the picture above it are black (which nothing
// in the picture is: an unpainted window).
struct PanelOnScreen {
  int differing = 0;
  int compared = 0;
  int blackInPicture = 0;
};

PanelOnScreen LookAtThePanel(TForm1& form) {
  QWidget* viewport = form.ScrollArea()->viewport();
  // In the window's own pixels (these tests run unscaled).
  const QImage screen = WindowImage(form.winId(), form.rect());
  const QImage panel = form.Panel1->grab().toImage();
  const QPoint origin = viewport->mapTo(&form, QPoint());
  const QRect shown =
      QRect(origin, viewport->size())
          .intersected(QRect(form.Panel1->mapTo(&form, QPoint()), form.Panel1->size()));
  PanelOnScreen seen;
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    for (int x = shown.left(); x <= shown.right(); ++x) {
      ++seen.compared;
      if (screen.pixel(x, y) != panel.pixel(form.Panel1->mapFrom(&form, QPoint(x, y))))
        ++seen.differing;
    }
  }
  const QRect picture(origin, QSize(viewport->width(), shown.top() - origin.y()));
  for (int y = picture.top(); y <= picture.bottom(); ++y)
    for (int x = picture.left(); x <= picture.right(); ++x)
      if ((screen.pixel(x, y) & 0xFFFFFF) == 0) ++seen.blackInPicture;
  return seen;
}

// The scroll bars move the panel on screen, by the bars' travel; after a minimise and restore
// the panel shows whole where it was scrolled to and the picture has no black area.
TEST_F(FramedWindowTest, ScrollBarsMoveThePanelAndRestoreLeavesNoBlackArea) {
  ASSERT_TRUE(WaitForFrames(*form, 3));
  QScrollArea* area = form->ScrollArea();
  const PanelOnScreen unscrolled = LookAtThePanel(*form);
  ASSERT_GT(unscrolled.compared, 10000);
  EXPECT_LE(unscrolled.differing, unscrolled.compared / 100);

  const QPoint before = form->Panel1->mapToGlobal(QPoint());
  // As a user's clicks on the arrows would, a step at a time.
  for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
    ASSERT_GT(bar->maximum(), 0);
    while (bar->value() < bar->maximum()) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
  EXPECT_EQ(before - form->Panel1->mapToGlobal(QPoint()),
            QPoint(area->horizontalScrollBar()->maximum(), area->verticalScrollBar()->maximum()));
  ASSERT_TRUE(WaitForFrames(*form, 3));
  // The panel is repainted where it was scrolled to a moment after the scroll.
  PanelOnScreen scrolled;
  WaitFor(
      [&] {
        scrolled = LookAtThePanel(*form);
        return scrolled.differing <= scrolled.compared / 100;
      },
      20000);
  EXPECT_LE(scrolled.differing, scrolled.compared / 100)
      << "the panel on screen is not where the scroll bars put it";

  MinimiseAsTheUser(*form);
  ASSERT_TRUE(WaitFor([&] { return form->isMinimized() && !form->Surface()->isExposed(); }));
  ASSERT_TRUE(Iconified(*form));
  ASSERT_TRUE(RestoredAsTheUser(*form))
      << "WM_STATE " << static_cast<int>(TextProperty(form->winId(), "WM_STATE")[0])
      << ", minimised " << form->isMinimized();
  ASSERT_TRUE(WaitFor([&] { return form->Surface()->isExposed(); }));
  // The window manager may map the window before its frame: frames drawn until then are
  // not on the screen yet.
  ASSERT_TRUE(Framed(*form));
  ASSERT_TRUE(WaitForFrames(*form, 3));
  // The window repaints what the restore exposed as its events come in: under load, a while
  // after the frames above.
  PanelOnScreen restored;
  WaitFor(
      [&] {
        restored = LookAtThePanel(*form);
        return restored.differing <= restored.compared / 100 && restored.blackInPicture == 0;
      },
      20000);
  EXPECT_LE(restored.differing, restored.compared / 100);
  EXPECT_EQ(restored.blackInPicture, 0);
}

// The icon name is the application's title in both the ICCCM and the EWMH property, and the
// icon the window manager is given is the program's own (its red ball at the top middle).
TEST_F(FramedWindowTest, IconNameAndIconAreTheProgramsOwn) {
  const std::string title = buoyancy::ApplicationTitle().toStdString();
  EXPECT_EQ(TextProperty(form->winId(), "WM_ICON_NAME"), title);
  EXPECT_EQ(TextProperty(form->winId(), "_NET_WM_ICON_NAME"), title);

  const QImage icon = buoyancy::ProgramIcon().pixmap(32).toImage();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  EXPECT_TRUE(Near(icon.pixelColor(16, 12), 226, 84, 47, 30)) << "the ball";
  EXPECT_TRUE(Near(icon.pixelColor(16, 26), 58, 138, 214, 30)) << "the liquid";
  EXPECT_EQ(form->windowIcon().pixmap(32).toImage(), icon);
  // At least one 16 x 16 image with its width and height.
  EXPECT_GE(TextProperty(form->winId(), "_NET_WM_ICON").size(), (2u + 16u * 16u) * 4u);
}

// A message box offers only its close button, neither maximising nor minimising, to the user
// and in the window manager's menu.
TEST_F(FramedWindowTest, MessageBoxOffersOnlyClose) {
  Type(form->Edit3, "0");
  std::vector<std::string> allowed;
  bool active = false;
  const auto boxes = ClickServingBoxes(form->BitBtn1, {}, [&] {
    QWidget* open = QApplication::activeModalWidget();
    if (!Framed(*open)) return;
    WaitFor([&] { return !AtomNames(open->winId(), "_NET_WM_ALLOWED_ACTIONS").empty(); }, 20000);
    allowed = AtomNames(open->winId(), "_NET_WM_ALLOWED_ACTIONS");
    // Whatever it takes to lose the buttons, the box still takes the keyboard.
    const auto box = static_cast<xcb_window_t>(open->winId());
    active = WaitFor(
        [&] {
          xcb_connection_t* c = XConnection();
          xcb_get_input_focus_reply_t* focus =
              xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
          const bool onBox = focus != nullptr && focus->focus == box;
          free(focus);
          return onBox;
        },
        20000);
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(active) << "the box does not have the keyboard focus";
  ASSERT_TRUE(Contains(allowed, "_NET_WM_ACTION_CLOSE"));
  EXPECT_FALSE(Contains(allowed, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_FALSE(Contains(allowed, "_NET_WM_ACTION_MAXIMIZE_VERT"));
  EXPECT_FALSE(Contains(allowed, "_NET_WM_ACTION_MINIMIZE"));
}

// The user is offered maximising, minimising and closing the window, as the window manager
// tells pagers and taskbars (and most managers draw the frame's buttons from); asked as the
// user asks, the manager maximises the window over the screen and restores it.
TEST_F(FramedWindowTest, TheUserCanMaximiseAndRestoreIt) {
  std::vector<std::string> allowed;
  WaitFor([&] {
    allowed = AtomNames(form->winId(), "_NET_WM_ALLOWED_ACTIONS");
    return Contains(allowed, "_NET_WM_ACTION_MAXIMIZE_VERT");
  });
  for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                             "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"})
    EXPECT_TRUE(Contains(allowed, action)) << action << " is not offered";
  ExpectMaximisedAndRestored(*form, [&](bool maximise) { AskAsTheUser(*form, maximise); });
}

// The square windows fluxbox draws its title bar's buttons in, right of the title, from left
// to right: minimise, maximise, close, as fluxbox sets them out unless told otherwise.
std::vector<QRect> TitleBarButtons(const WindowFrame& frame) {
  xcb_connection_t* c = XConnection();
  const auto children = [c](xcb_window_t window) {
    std::vector<std::pair<xcb_window_t, QRect>> found;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (tree == nullptr) return found;
    const xcb_window_t* child = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      xcb_get_geometry_reply_t* g =
          xcb_get_geometry_reply(c, xcb_get_geometry(c, child[i]), nullptr);
      xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
          c, xcb_translate_coordinates(c, child[i], g != nullptr ? g->root : XCB_NONE, 0, 0),
          nullptr);
      if (g != nullptr && at != nullptr)
        found.emplace_back(child[i], QRect(at->dst_x, at->dst_y, g->width, g->height));
      free(g);
      free(at);
    }
    free(tree);
    return found;
  };
  std::vector<QRect> buttons;
  for (const auto& [bar, barRect] : children(frame.frame)) {
    if (barRect.top() > frame.outer.top() + 2 || barRect.height() > 40 ||
        barRect.width() < frame.outer.width() / 2)
      continue;
    for (const auto& [button, rect] : children(bar))
      if (rect.width() == rect.height() && rect.center().x() > barRect.center().x())
        buttons.push_back(rect);
  }
  std::sort(buttons.begin(), buttons.end(),
            [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
  return buttons;
}

// What fluxbox offers is its frame's buttons (it tells pagers it allows maximising whatever the
// window asks): the maximise button there maximises the window. (Pressed again, it restores
// the window but deletes _NET_WM_STATE, which Qt does not follow: the window is restored here
// as a taskbar restores it.)
TEST_F(FramedWindowTest, TheFramesMaximiseButtonMaximises) {
  if (!BorderDragMoves(*form)) GTEST_SKIP() << "the buttons are found in fluxbox's frame only";
  const std::vector<QRect> buttons = TitleBarButtons(SettledFrame(*form));
  ASSERT_EQ(buttons.size(), 3u) << "minimise, maximise and close";
  ExpectMaximisedAndRestored(*form, [&](bool maximise) {
    if (maximise) {
      Click(buttons[1].center());
    } else {
      AskAsTheUser(*form, false);
    }
  });
}

}  // namespace
