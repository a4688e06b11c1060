#include "message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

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
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {}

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
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) CentreByItsFrame();
    return QMessageBox::event(event);
  }

  bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override {
    // Qt takes new frame extents in without telling the widget: look again once it has.
    if (type == "xcb_generic_event_t" && FrameExtentsChanged(message))
      QTimer::singleShot(0, this, [this] { CentreByItsFrame(); });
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
    centredBy_ = frame;
    centredSize_ = size();
  }

  // Centres the box again by the frame Qt now knows it has, when that frame or the box's size
  // differs from what it was last centred by. Qt's first idea of the frame can be the manager's
  // whole frame window, read before the manager published the frame's extents: the GNOME
  // family's reaches past what shows, with invisible borders. A box the user moves keeps its
  // place.
  void CentreByItsFrame() {
    if (windowHandle() == nullptr) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() || (frame == centredBy_ && size() == centredSize_)) return;
    Centre(frame);
  }

  // True for the X event `message` telling that the window manager set this box's frame
  // extents (_NET_FRAME_EXTENTS).
  bool FrameExtentsChanged(const void* message) {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->window != static_cast<xcb_window_t>(winId())) return false;
    xcb_connection_t* c = X11Connection();
    if (c == nullptr) return false;
    if (frameExtents_ == XCB_ATOM_NONE) frameExtents_ = Atom(c, "_NET_FRAME_EXTENTS");
    return property->atom == frameExtents_;
  }

  QMargins centredBy_;
  QSize centredSize_;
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

std::string Isolated(std::string_view typed) { return "\u2068" + std::string(typed) + "\u2069"; }

}  // namespace buoyancy
