// The window under a tiling window manager (i3, awesome), which decides the window's size
// itself: the window fills the tile it is given as it fills a maximised window, the picture
// over the whole client area and the panel at its place, with no black area on the screen.
// Where the manager floats the window (awesome's first layout), the tile is the screen the
// user maximises the window over.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include "on_screen.h"
#include "window_fixture.h"
#include "window_frame.h"

namespace {

// The window's place and size on the root, as the X server has them.
QRect OnRoot(const QWidget& window) {
  xcb_connection_t* c = XConnection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_get_geometry_reply_t* own = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
  QRect seen;
  if (own != nullptr) {
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, id, own->root, 0, 0), nullptr);
    if (origin != nullptr) seen = QRect(origin->dst_x, origin->dst_y, own->width, own->height);
    free(origin);
  }
  free(own);
  return seen;
}

TEST_F(WindowTest, FillsItsTileWithNoBlackArea) {
  QScrollArea* area = form->ScrollArea();
  // The tile is larger than the designed window; the window comes to rest at the tile's size.
  QRect tile;
  const auto rests = [&](int ms) {
    int unchanged = 0;
    return WaitFor(
        [&] {
          const QRect now = OnRoot(*form);
          unchanged = now == tile && now.size() != QSize(781, 614) ? unchanged + 1 : 0;
          tile = now;
          return unchanged >= 5 && form->size() == now.size();
        },
        ms);
  };
  if (!rests(3000)) {
    AskAsTheUser(*form, true);
    ASSERT_TRUE(rests(20000)) << "the window stays " << form->width() << "x" << form->height()
                              << " in a tile of " << tile.width() << "x" << tile.height();
  }
  ASSERT_GT(tile.width(), 1000);
  ASSERT_GT(tile.height(), 700);

  // The picture over the whole client area, which needs no scroll bar now.
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(area->viewport()->size(), form->size());
  EXPECT_EQ(form->Surface()->PixelWidth(), area->viewport()->width());
  EXPECT_EQ(form->Surface()->PixelHeight(), area->viewport()->height());
  ASSERT_TRUE(WaitForFrames(*form, 3));
  ExpectVesselWhereTheViewPutsIt(OnScreen(*form), MappingOf(*form), {0.0}, 2.0);

  // On the screen itself: nothing of the tile is left black but the panel's writing.
  // The grab is taken again until the window's repaints of its new size have reached it.
  const QRect panel(form->Panel1->mapToGlobal(QPoint()), form->Panel1->size());
  int black = 0;
  WaitFor(
      [&] {
        const QImage screen = form->screen()->grabWindow(0).toImage();
        black = 0;
        for (int y = tile.top(); y <= tile.bottom(); ++y)
          for (int x = tile.left(); x <= tile.right(); ++x)
            if ((screen.pixel(x, y) & 0xFFFFFF) == 0 && !panel.contains(x, y)) ++black;
        return black == 0;
      },
      20000);
  EXPECT_EQ(black, 0) << "of " << tile.width() * tile.height() << " pixels";
  // The panel keeps its place, as in a maximised window.
  EXPECT_EQ(form->Panel1->mapTo(form.get(), QPoint()), QPoint(-24, 528));
}

}  // namespace
