#include "message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <cstdint>
#include <cstring>

#include "application_title.h"
#include "close_only.h"
#include "window_manager.h"

namespace buoyancy {

namespace {

// A message box that sits in the middle of the screen, whatever its owner's position.
class CentredBox : public QMessageBox {
 public:
  CentredBox(Icon icon, const QString& text, QWidget* owner)
      : QMessageBox(icon, ApplicationTitle(), text, QMessageBox::NoButton, owner,
                    // No minimise button: the box goes down only with its owner.
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    FrameWithCloseOnly(*this);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    // Before the box is mapped, while the window manager can still take its buttons away.
    OfferOnlyClose(*this);
    // QMessageBox settles its size only now, after Qt has placed it by an earlier size.
    QMessageBox::showEvent(event);
    // The window manager's frame is not known before the box is mapped; the owner's frame
    // is most likely the same kind and already measured.
    const QWidget* owner = parentWidget();
    Centre(owner != nullptr && owner->windowHandle() != nullptr
               ? owner->windowHandle()->frameMargins()
               : QMargins());
  }

  bool event(QEvent* event) override {
    // Once framed, by its own frame: some window managers frame a dialog more thinly.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !framed_ &&
        windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
      framed_ = true;
      Centre(windowHandle()->frameMargins());
    }
    return QMessageBox::event(event);
  }

  bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override {
    // Qt's first idea of the frame can be the manager's whole frame window, read before the
    // manager published the frame's extents: the GNOME family's reaches past what shows, with
    // invisible borders. Centred again by the extents as each value is published.
    if (type == "xcb_generic_event_t") CentreByPublishedExtents(message);
    return QMessageBox::nativeEvent(type, message, result);
  }

 private:
  // Places the box so that, framed by `frame`, it sits in the middle of its screen.
  void Centre(const QMargins& frame) {
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QSize outer = size().grownBy(frame);
    const QRect area = shown->geometry();
    // Placed by its client area, which the window manager then frames.
    windowHandle()->setPosition(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                                area.y() + (area.height() - outer.height()) / 2 + frame.top());
  }

  // Where the X event `message` says the window manager set this box's frame extents
  // (_NET_FRAME_EXTENTS, left, right, top, bottom in device pixels) to a value not centred by
  // before, centres the box by them. A box the user moves keeps its place.
  void CentreByPublishedExtents(const void* message) {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    const auto box = static_cast<xcb_window_t>(winId());
    xcb_connection_t* c = X11Connection();
    if (notify->window != box || c == nullptr || windowHandle() == nullptr) return;
    if (frameExtents_ == XCB_ATOM_NONE) frameExtents_ = Atom(c, "_NET_FRAME_EXTENTS");
    if (notify->atom != frameExtents_) return;
    const QByteArray extents = Property(c, box, frameExtents_, XCB_ATOM_CARDINAL);
    if (extents.size() != 4 * static_cast<int>(sizeof(uint32_t)) || extents == centredBy_) return;
    centredBy_ = extents;
    uint32_t side[4];
    std::memcpy(side, extents.constData(), sizeof side);
    const double scale = devicePixelRatioF();
    const auto logical = [scale](uint32_t pixels) { return qRound(pixels / scale); };
    framed_ = true;
    Centre(QMargins(logical(side[0]), logical(side[2]), logical(side[1]), logical(side[3])));
  }

  bool framed_ = false;
  QByteArray centredBy_;  // the published extents the box was last centred by
  xcb_atom_t frameExtents_ = XCB_ATOM_NONE;
};

void ShowBox(QMessageBox::Icon icon, QWidget* owner, const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  CentredBox box(icon, shown, owner);
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* owner, const std::string& text) {
  ShowBox(QMessageBox::NoIcon, owner, text);
}

void ShowErrorBox(QWidget* owner, const std::string& text) {
  ShowBox(QMessageBox::Critical, owner, text);
}

}  // namespace buoyancy
