#include "close_only.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "window_manager.h"

namespace buoyancy {

void OfferOnlyClose(QWidget& box) {
  xcb_connection_t* c = X11Connection();
  if (c == nullptr) return;
  // winId creates the native window if the box has none yet, so there is a window to set the
  // property on.
  const auto window = static_cast<xcb_window_t>(box.winId());
  if (WindowManagerName(c, window) != "Openbox") return;
  const xcb_atom_t types[] = {Atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                              Atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, 2, types);
  // xcb only queues the request; flushing sends it off now.
  xcb_flush(c);
}

namespace {

// The frame's line around the box, in pixels.
constexpr int FrameLine = 1;

// The bar along the top of a box that Qt does not frame: the box's caption and its close
// button, in the box's own colours (the window text on the window's face, as Qt's frame has
// them), set off from the message by the frame's line.
class CaptionBar : public QFrame {
 public:
  explicit CaptionBar(QDialog& box) : QFrame(&box), box_(box) {
    setObjectName(QStringLiteral("captionBar"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(FrameLine);
    caption_ = new QLabel(box.windowTitle(), this);
    caption_->setObjectName(QStringLiteral("caption"));
    caption_->setTextFormat(Qt::PlainText);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("close"));
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &box));
    close_->setAutoRaise(true);
    // The keyboard closes the box with Esc; the button is for the mouse.
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setAccessibleName(QCoreApplication::translate("CaptionBar", "Close"));
    QObject::connect(close_, &QToolButton::clicked, &box, [&box] { box.close(); });
    auto* row = new QHBoxLayout(this);
    const int gap = caption_->fontMetrics().height() / 2;
    row->setContentsMargins(gap, gap / 2, gap / 2, gap / 2);
    row->addWidget(caption_);
    row->addStretch();
    row->addWidget(close_);
  }

  // Takes the box's caption again.
  void Retitle() { caption_->setText(box_.windowTitle()); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && box_.windowHandle() != nullptr)
      box_.windowHandle()->startSystemMove();
  }

 private:
  QDialog& box_;
  QLabel* caption_;
  QToolButton* close_;
};

// Keeps the frame, the bar and the box's width in step with the box.
class OwnFrame : public QObject {
 public:
  explicit OwnFrame(QDialog& box) : QObject(&box), box_(box) {
    line_ = new QFrame(&box);
    line_->setFrameStyle(QFrame::Box | QFrame::Plain);
    line_->setLineWidth(FrameLine);
    line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar_ = new CaptionBar(box);
    const QMargins content = box.contentsMargins();
    box.setContentsMargins(content.left() + FrameLine,
                           content.top() + FrameLine + bar_->sizeHint().height(),
                           content.right() + FrameLine, content.bottom() + FrameLine);
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &box_) return false;
    if (event->type() == QEvent::WindowTitleChange) bar_->Retitle();
    if (event->type() == QEvent::Resize) {
      // A message box fixes its size to its text when shown, which may leave too little room
      // for the whole caption.
      const int needed = bar_->sizeHint().width() + 2 * FrameLine;
      if (box_.width() < needed) {
        const QLayout* layout = box_.layout();
        const int height = layout != nullptr && layout->hasHeightForWidth()
                               ? std::max(box_.height(), layout->totalHeightForWidth(needed))
                               : box_.height();
        box_.setFixedSize(needed, height);
        return false;
      }
      line_->setGeometry(box_.rect());
      line_->lower();
      bar_->setGeometry(FrameLine, FrameLine, box_.width() - 2 * FrameLine,
                        bar_->sizeHint().height());
    }
    return false;
  }

 private:
  QDialog& box_;
  QFrame* line_;
  CaptionBar* bar_;
};

}  // namespace

void FrameWithCloseOnly(QDialog& box) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  // Taken as they stand by the window, which is not made yet: setWindowFlags loses the hint on
  // a message box.
  box.overrideWindowFlags(box.windowFlags() | Qt::FramelessWindowHint);
  new OwnFrame(box);
}

}  // namespace buoyancy
