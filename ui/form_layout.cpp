// The window as designed (the designed layout's geometry, font, controls and tab order) in Qt
// widgets, with the colours and the picture behind the panel.
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "accessible_roles.h"
#include "application_title.h"
#include "caption_lines.h"
#include "composed_surface.h"
#include "designed_layout.h"
#include "drawing_surface.h"
#include "fixed_border.h"
#include "language.h"
#include "program_icon.h"
#include "spoken_state.h"
#include "unit1.h"
#include "window_placement.h"

namespace {

using buoyancy::ControlKind;
using buoyancy::DesignedControl;
using buoyancy::DesignedForm;
using buoyancy::DesignedPanel;

// The extent of the controls: the panel ends past the designed client area on the right and
// at the bottom, which is what brings up both scroll bars.
constexpr int ContentWidth = DesignedPanel.Left + DesignedPanel.Width;
constexpr int ContentHeight = DesignedPanel.Top + DesignedPanel.Height;

// Where the window's frame is designed to sit, and its client area.
constexpr QPoint DesignedPlace(DesignedForm.Left, DesignedForm.Top);
constexpr QSize DesignedSize(DesignedForm.ClientWidth, DesignedForm.ClientHeight);

QWidget* MakeControl(QWidget* parent, const DesignedControl& control) {
  switch (control.Kind) {
    case ControlKind::Label: {
      // Its caption and place come once the panel is in the window (TForm1::PlaceLabels).
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
      return label;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(parent);
      edit->setGeometry(control.Left, control.Top, control.Width, control.Height);
      // A field holds whatever is typed or pasted into it, as long as it is.
      edit->setMaxLength(std::numeric_limits<int>::max());
      return edit;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(QString::fromUtf8(control.Caption), parent);
      button->setGeometry(control.Left, control.Top, control.Width, control.Height);
      // Enter in a field must not press any button.
      button->setAutoDefault(false);
      button->setDefault(false);
      return button;
    }
  }
  return nullptr;
}

// The panel's controls, made from the designed layout, by name.
class Controls {
 public:
  explicit Controls(QWidget* panel) {
    for (const DesignedControl& control : buoyancy::DesignedControls) {
      QWidget* made = MakeControl(panel, control);
      made->setObjectName(QString::fromLatin1(control.Name));
      FMade[control.Name] = made;
    }
  }

  // The control named `name`, of the widget class W; throws where the layout has none such.
  template <class W>
  W* Get(const std::string& name) const {
    const auto found = FMade.find(name);
    W* widget = found == FMade.end() ? nullptr : qobject_cast<W*>(found->second);
    if (widget == nullptr) throw std::logic_error("the designed layout has no " + name);
    return widget;
  }

  // Each field named by its label, for screen readers, and each label read in the language it
  // is shown in.
  void NameFields() const {
    for (const DesignedControl& control : buoyancy::DesignedControls) {
      if (control.Kind == ControlKind::Label) {
        auto* label = Get<QLabel>(control.Name);
        auto* field = Get<QLineEdit>(control.Field);
        label->setBuddy(field);
        buoyancy::SetAccessibleRole(*field, QAccessible::EditableText);
        buoyancy::SetTextLanguage(*label, buoyancy::ShownLanguage("TForm1", control.Caption));
      }
    }
  }

  // The controls that take focus, in the designed tab order.
  std::vector<QWidget*> TabOrder() const {
    std::vector<const DesignedControl*> focusable;
    for (const DesignedControl& control : buoyancy::DesignedControls) {
      if (control.Kind != ControlKind::Label) focusable.push_back(&control);
    }
    std::sort(focusable.begin(), focusable.end(),
              [](const DesignedControl* a, const DesignedControl* b) {
                return a->TabOrder < b->TabOrder;
              });
    std::vector<QWidget*> order;
    for (const DesignedControl* control : focusable) order.push_back(Get<QWidget>(control->Name));
    return order;
  }

 private:
  std::map<std::string, QWidget*> FMade;
};

}  // namespace

void TForm1::CreateControls() {
  // The window is a window to screen readers, not one more pane inside the application.
  buoyancy::SetAccessibleRole(*this, QAccessible::Window);
  setWindowTitle(QString::fromUtf8(DesignedForm.Caption));
  setWindowIcon(buoyancy::ProgramIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  // The designed face, or the nearest narrow sans serif where it is missing.
  QFont font;
  QStringList families;
  for (const char* family : buoyancy::DesignedFontFamilies) families << QString::fromUtf8(family);
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(DesignedForm.FontPixelSize);
  setFont(font);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  PlaceWindow();

  FScrollArea = new QScrollArea(this);
  FScrollArea->setFrameShape(QFrame::NoFrame);
  FScrollArea->setFocusPolicy(Qt::NoFocus);
  FScrollArea->setWidgetResizable(false);
  FScrollArea->viewport()->setBackgroundRole(QPalette::Button);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FScrollArea);

  // The picture fills the client area behind the scrolled controls and does not scroll.
  // Without OpenGL there is no picture; its place says why, and the rest works on.
  auto* holder = new QWidget(FScrollArea->viewport());
  FPictureHolder = holder;
  if (buoyancy::PictureNeedsComposing()) {
    auto* composed = buoyancy::ComposedSurface::Create(holder);
    FDeviceContext = composed;
    FPicture = composed;
  } else if ((FNativeSurface = buoyancy::DrawingSurface::Create()) != nullptr) {
    FDeviceContext = FNativeSurface;
    FRenderContext = FNativeSurface->Context();
    // A native window hides whatever its parent paints over it. So the client area and the
    // panel are native too: the panel is a window stacked above the picture, and both are
    // clipped to the area inside the scroll bars. Qt makes the ancestors and the siblings of
    // a native widget native as well; the holder keeps the scrolled content, the picture's
    // would-be sibling, an ordinary transparent widget.
    FScrollArea->viewport()->setAttribute(Qt::WA_NativeWindow);
    FPicture = QWidget::createWindowContainer(FNativeSurface, holder);
    FPicture->setAttribute(Qt::WA_DontCreateNativeAncestors);
    FPicture->setFocusPolicy(Qt::NoFocus);
  }
  if (FPicture != nullptr) {
    buoyancy::SetAccessibleRole(*FPicture, QAccessible::Graphic);
    FPicture->setAccessibleName(
        QCoreApplication::translate(buoyancy::SpokenStateContext, buoyancy::PictureName()));
    auto* fill = new QVBoxLayout(holder);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(FPicture);
  } else {
    FNoPicture = new QLabel(
        QCoreApplication::translate(buoyancy::SpokenStateContext, buoyancy::NoPictureNote()));
    FNoPicture->setTextFormat(Qt::PlainText);
    FNoPicture->setWordWrap(true);
    FNoPicture->setAlignment(Qt::AlignCenter);
    // In the middle of the client area above the panel, which keeps its place when the
    // window grows, and clear of the window's edges.
    const int margin = DesignedForm.FontPixelSize * 2;
    FNoPicture->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    FNoPicture->setMaximumHeight(DesignedPanel.Top - 2 * margin);
    auto* fill = new QVBoxLayout(holder);
    fill->setContentsMargins(margin, margin, margin, margin);
    fill->addWidget(FNoPicture);
    fill->addStretch();
  }
  FScrollArea->viewport()->installEventFilter(this);

  auto* content = new QWidget;
  content->resize(ContentWidth, ContentHeight);
  Panel1 = new QFrame(content);
  // A pane of controls: Qt presents a frame as a window's frame, which screen readers take for
  // the window itself.
  buoyancy::SetAccessibleRole(*Panel1, QAccessible::Pane);
  Panel1->setGeometry(DesignedPanel.Left, DesignedPanel.Top, DesignedPanel.Width,
                      DesignedPanel.Height);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  QPalette panelPalette = Panel1->palette();
  // The designed grey: Qt's palette has no active-border role.
  panelPalette.setColor(QPalette::Window,
                        QColor(DesignedPanel.Red, DesignedPanel.Green, DesignedPanel.Blue));
  Panel1->setPalette(panelPalette);
  // Its own role, not the button face it would inherit from the window.
  Panel1->setBackgroundRole(QPalette::Window);
  Panel1->setAutoFillBackground(true);

  const Controls controls(Panel1);
  StaticText4 = controls.Get<QLabel>("StaticText4");
  StaticText2 = controls.Get<QLabel>("StaticText2");
  StaticText1 = controls.Get<QLabel>("StaticText1");
  // Their default texts are the form core's to write (FormCore::Start).
  Edit1 = controls.Get<QLineEdit>("Edit1");
  Edit2 = controls.Get<QLineEdit>("Edit2");
  Edit3 = controls.Get<QLineEdit>("Edit3");
  BitBtn1 = controls.Get<QPushButton>("BitBtn1");
  BitBtn2 = controls.Get<QPushButton>("BitBtn2");
  BitBtn3 = controls.Get<QPushButton>("BitBtn3");
  controls.NameFields();

  FScrollArea->setWidget(content);
  // setWidget turns background filling on; the content must let the picture show through.
  content->setAutoFillBackground(false);
  // Only now, in the window, do the labels have the font they are drawn in.
  PlaceLabels();
  holder->lower();
  if (FNativeSurface != nullptr) {
    Panel1->setAttribute(Qt::WA_DontCreateNativeAncestors);
    Panel1->setAttribute(Qt::WA_NativeWindow);
    content->installEventFilter(this);
  }

  const std::vector<QWidget*> tabOrder = controls.TabOrder();
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  tabOrder.front()->setFocus();
}

void TForm1::PlaceLabels() {
  struct Placed {
    QLabel* label;
    int left;
    int designedBottom;
  };
  std::vector<Placed> placed;
  int tallest = 0;
  for (const DesignedControl& control : buoyancy::DesignedControls) {
    if (control.Kind != ControlKind::Label) continue;
    auto* label = Panel1->findChild<QLabel*>(QString::fromLatin1(control.Name));
    const QString caption = buoyancy::ShownText("TForm1", control.Caption, DecimalSeparator());
    // A caption wider than its CaptionWidth breaks between words.
    const int original = label->fontMetrics().horizontalAdvance(QString::fromUtf8(control.Caption));
    const int width = buoyancy::CaptionWidth(control, original);
    const QStringList lines = buoyancy::CaptionLines(caption, label->fontMetrics(), width);
    label->setText(lines.join(QLatin1Char('\n')));
    label->adjustSize();
    tallest = std::max(tallest, label->height());
    placed.push_back({label, control.Left, control.Top + label->fontMetrics().height()});
  }
  // The last lines of all three share a baseline: the designed line's, or one low enough for
  // the tallest caption to start inside the panel. A caption grows upward from it, clear of
  // its field.
  int bottom = Panel1->contentsRect().top() + tallest;
  for (const Placed& p : placed) bottom = std::max(bottom, p.designedBottom);
  for (const Placed& p : placed) p.label->move(p.left, bottom - p.label->height());
}

void TForm1::PlaceWindow() {
  const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  // In the window system's own pixels: on a screen Qt scales itself, Qt's frame margins and
  // work area are rounded, and a window placed by them can end a pixel past the screen.
  const QPlatformWindow* native = windowHandle() != nullptr ? windowHandle()->handle() : nullptr;
  const QMargins frame = native != nullptr ? native->frameMargins() : QMargins();
  // Where the screen is scaled the designed place and size may not both fit: the whole window
  // stays on the screen, cut to it if need be, and the scroll bars reach the rest.
  // Those pixels are Qt's times Qt's own scaling only. A window system that scales windows
  // itself (Wayland's output scale) counts in the desktop's pixels, as Qt does: the part of
  // the device pixel ratio that comes from it leaves the two alike.
  const QRect placed = buoyancy::PlaceOnScaledScreen(
      DesignedPlace, DesignedSize, frame, shown->handle()->availableGeometry(),
      shown->devicePixelRatio() / shown->handle()->devicePixelRatio());
  FNormalSize = placed.size();
  buoyancy::FixBorder(*this, FNormalSize);
  // A window's position is that of its frame, which Qt takes the client area to be inside by
  // its own, rounded, frame margins.
  const QMargins qtFrame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  move(placed.topLeft() - QPoint(qtFrame.left(), qtFrame.top()));
  // Where the window manager decides the size (a tiling manager's tile), it is not asked for
  // another.
  if (!buoyancy::SizedByWindowManager(*this)) resize(FNormalSize);
}
