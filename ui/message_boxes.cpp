#include "message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "application_title.h"
#include "close_only.h"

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

  bool framed_ = false;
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
