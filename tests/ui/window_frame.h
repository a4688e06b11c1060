#pragma once

#include <xcb/xcb.h>

#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "on_screen.h"

// A top-level window as the X server holds it once a window manager has framed it: the frame
// window the manager reparented it into, and both rectangles in device pixels on the root.
struct WindowFrame {
  xcb_window_t frame = XCB_NONE;
  QRect outer;            // the frame as it shows, its X border included
  QRect border;           // the frame window, taking in the invisible borders some managers
                          // (the GNOME family) resize by, outside what shows
  QRect client;           // the window itself
  bool viewable = false;  // the window and every window around it mapped: on the screen
  bool extents = false;   // _NET_FRAME_EXTENTS published

  bool operator==(const WindowFrame& other) const {
    return frame == other.frame && outer == other.outer && border == other.border &&
           client == other.client && viewable == other.viewable && extents == other.extents;
  }
};

// The frame of `window` right now; `frame` is XCB_NONE while no window manager has taken it.
inline WindowFrame FrameOf(WId window) {
  xcb_connection_t* c = XConnection();
  const auto client = static_cast<xcb_window_t>(window);
  WindowFrame seen;
  xcb_window_t at = client;
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr);
    if (tree == nullptr) return seen;
    const xcb_window_t parent = tree->parent;
    const xcb_window_t root = tree->root;
    free(tree);
    if (parent == root) break;
    at = parent;
  }
  if (at == client) return seen;
  seen.frame = at;
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, at), nullptr);
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, client), nullptr);
  if (geometry != nullptr) {
    const int border = geometry->border_width;
    seen.outer = QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                       geometry->height + 2 * border);
    seen.border = seen.outer;
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, client, geometry->root, 0, 0), nullptr);
    xcb_get_geometry_reply_t* own = xcb_get_geometry_reply(c, xcb_get_geometry(c, client), nullptr);
    if (origin != nullptr && own != nullptr)
      seen.client = QRect(origin->dst_x, origin->dst_y, own->width, own->height);
    free(origin);
    free(own);
  }
  seen.viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  free(geometry);
  free(attributes);
  // Where the manager publishes the frame's extents, they are the frame that shows: the GNOME
  // family's frame window reaches past it with invisible borders for resizing.
  const std::string extents = TextProperty(window, "_NET_FRAME_EXTENTS");
  seen.extents = extents.size() == 4 * sizeof(uint32_t);
  if (seen.extents && !seen.client.isNull()) {
    uint32_t side[4];  // left, right, top, bottom
    std::memcpy(side, extents.data(), sizeof side);
    seen.outer =
        seen.client.marginsAdded(QMargins(static_cast<int>(side[0]), static_cast<int>(side[2]),
                                          static_cast<int>(side[1]), static_cast<int>(side[3])));
  }
  return seen;
}

// Waits until a window manager has framed `window` and everything has come to rest: the window
// on the screen in its frame, the frame's extents published, Qt's idea of the window's place
// and size the same as the X server's, and nothing of it changed over a few polls. Drags and
// measurements made before that can land on a frame the manager is still placing. Returns the
// frame, or one with no `frame` on timeout (under load a window manager can take seconds).
// Measure the frame from here, not from QWidget::frameGeometry(): Qt reads the frame's extents
// again only at the window's next configure event, so a frame the manager changes afterwards
// (a maximised window's thinner frame, a box framed after it was placed) stays stale in Qt.
inline WindowFrame SettledFrame(const QWidget& window, int ms = 20000) {
  WindowFrame last;
  int unchanged = 0;
  const bool settled = QTest::qWaitFor(
      [&] {
        const WindowFrame now = FrameOf(window.winId());
        const double scale = window.devicePixelRatioF();
        const QRect qtClient(window.geometry().topLeft() * scale, window.size() * scale);
        // Qt's logical pixels, scaled, may round a pixel either way.
        const int slack = scale == 1.0 ? 0 : static_cast<int>(scale + 0.99);
        const auto same = [slack](const QRect& a, const QRect& b) {
          return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack &&
                 std::abs(a.right() - b.right()) <= slack &&
                 std::abs(a.bottom() - b.bottom()) <= slack;
        };
        const bool agreed =
            now.frame != XCB_NONE && now.viewable && now.extents && same(now.client, qtClient);
        unchanged = agreed && now == last ? unchanged + 1 : 0;
        last = now;
        if (unchanged >= 3) return true;
        QTest::qWait(50);
        return false;
      },
      ms);
  return settled ? last : WindowFrame{};
}

// True once the window manager has iconified `window` (its ICCCM WM_STATE says so): only then
// is a restore a restore, rather than a request the manager may still follow with the iconify.
inline bool Iconified(const QWidget& window, int ms = 20000) {
  constexpr uint32_t IconicState = 3;
  return QTest::qWaitFor(
      [&] {
        const std::string state = TextProperty(window.winId(), "WM_STATE");
        uint32_t value = 0;
        if (state.size() >= sizeof value) std::memcpy(&value, state.data(), sizeof value);
        return value == IconicState;
      },
      ms);
}

// The atom called `name` on the tests' X server.
inline xcb_atom_t AtomNamed(const char* name) {
  xcb_connection_t* c = XConnection();
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return value;
}

// Sends the window manager the EWMH request `type` about `window`, with `data`, as a pager or
// a taskbar does.
inline void AskTheWindowManager(const QWidget& window, const char* type,
                                std::initializer_list<uint32_t> data) {
  xcb_connection_t* c = XConnection();
  xcb_client_message_event_t event = {};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = static_cast<xcb_window_t>(window.winId());
  event.type = AtomNamed(type);
  std::copy(data.begin(), data.end(), event.data.data32);
  xcb_send_event(c, 0, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(c);
}

// Asks the window manager to maximise `window` or to restore it, as a pager or a taskbar does
// (EWMH source 2): the manager sizes the window itself, before the program learns of the new
// state.
inline void AskAsTheUser(const QWidget& window, bool maximise) {
  AskTheWindowManager(
      window, "_NET_WM_STATE",
      {maximise ? 1u : 0u,  // add, remove
       AtomNamed("_NET_WM_STATE_MAXIMIZED_HORZ"), AtomNamed("_NET_WM_STATE_MAXIMIZED_VERT"), 2u});
}

// Asks the window manager to iconify `window` as a taskbar or the frame's button does (ICCCM
// WM_CHANGE_STATE): the program then learns of it from the manager, as it learns of the restore
// after. Minimised by the program itself (showMinimized()), Qt takes the window for minimised
// at once, and where the manager has restored it before Qt reads of the iconify, Qt never
// hears of a change and keeps the window minimised, its picture hidden.
inline void MinimiseAsTheUser(const QWidget& window) {
  constexpr uint32_t IconicState = 3;
  AskTheWindowManager(window, "WM_CHANGE_STATE", {IconicState});
}

// Brings the iconified `window` back as a user does from a taskbar (EWMH _NET_ACTIVE_WINDOW,
// source 2), and waits until the window manager has it on the screen again (WM_STATE normal)
// and the program knows it. A map of its own, the program's showNormal(), does not do this
// under mutter, which keeps an iconified window mapped (its compositor hides it): the map
// changes nothing, and the window stays down.
inline bool RestoredAsTheUser(const QWidget& window, int ms = 20000) {
  constexpr uint32_t NormalState = 1;
  AskTheWindowManager(window, "_NET_ACTIVE_WINDOW", {2u, XCB_CURRENT_TIME, XCB_NONE});
  return QTest::qWaitFor(
      [&] {
        const std::string state = TextProperty(window.winId(), "WM_STATE");
        uint32_t value = 0;
        if (state.size() >= sizeof value) std::memcpy(&value, state.data(), sizeof value);
        return value == NormalState && !window.isMinimized();
      },
      ms);
}

// `ask(true)` maximises the window over the screen's work area, with no scroll bar where it
// then holds the panel, and `ask(false)`
// then restores it to the size it had (the designed size, or the one cut to a scaled screen).
template <typename Ask>
void ExpectMaximisedAndRestored(TForm1& form, Ask ask) {
  const QRect area = form.screen()->availableGeometry();
  const QSize normal = form.size();
  QScrollArea* scroll = form.ScrollArea();
  ask(true);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return form.isMaximized() && form.frameGeometry().width() >= area.width() - 8 &&
               form.frameGeometry().height() >= area.height() - 8 &&
               scroll->verticalScrollBar()->isVisible() ==
                   (scroll->viewport()->height() < scroll->widget()->height());
      },
      20000))
      << "maximised to " << form.width() << "x" << form.height() << " on " << area.width() << "x"
      << area.height();
  ASSERT_NE(SettledFrame(form).frame, XCB_NONE);
  ask(false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isMaximized() && form.size() == normal; }, 20000))
      << "restored to " << form.width() << "x" << form.height();
}
