// The window as designed: geometry, colours, font, the panel and its controls, tab order.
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

#include "application_title.h"
#include "composed_surface.h"
#include "drawing_surface.h"
#include "fixed_border.h"
#include "program_icon.h"
#include "spoken_state.h"
#include "unit1.h"
#include "window_placement.h"

namespace {

// Windows' default active-border grey; Qt's palette has no such role.
const QColor ActiveBorderColour(180, 180, 180);

// The extent of the controls: the panel ends at x 785 and y 617, past the designed client
// area of 781 x 614, which is what brings up both scroll bars.
constexpr int ContentWidth = -24 + 809;
constexpr int ContentHeight = 528 + 89;

// Where the window's frame is designed to sit, and its client area.
constexpr QPoint DesignedPlace(345, 107);
constexpr QSize DesignedSize(781, 614);

// A label with the caption `source` (the original's, UTF-8) in the chosen language (context
// "TForm1" of the translations), sized to its text on the designed line. A translation may
// take the original caption's width or `room` (the space up to the next column), whichever is
// wider; a longer one wraps at that width and grows upward from the designed line, so that it
// reaches neither its neighbour nor its field below.
QLabel* MakeLabel(QWidget* parent, const char* source, int left, int top, int room) {
  auto* label = new QLabel(QString::fromUtf8(source), parent);
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  label->adjustSize();
  const int width = std::max(room, label->width());
  label->setText(QCoreApplication::translate("TForm1", source));
  label->adjustSize();
  if (label->width() > width) {
    const int bottom = label->geometry().bottom();
    label->setWordWrap(true);
    const int height = label->heightForWidth(width);
    label->setGeometry(left, std::max(1, bottom + 1 - height), width, height);
  }
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, int left, int top, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(left, top, width, 21);
  // A field holds whatever is typed or pasted into it, as long as it is.
  edit->setMaxLength(std::numeric_limits<int>::max());
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int left, int width) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(left, 32, width, 25);
  // Enter in a field must not press any button.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

void TForm1::CreateControls() {
  setWindowTitle(QStringLiteral("Form1"));
  setWindowIcon(buoyancy::ProgramIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  // The designed face, or the nearest narrow sans serif where it is missing.
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("Liberation Sans Narrow")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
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
  // Without OpenGL there is no picture; the client area stays empty and the rest works on.
  auto* holder = new QWidget(FScrollArea->viewport());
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
    FPicture->setAccessibleName(
        QCoreApplication::translate(buoyancy::SpokenStateContext, buoyancy::PictureName()));
    auto* fill = new QVBoxLayout(holder);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(FPicture);
    FScrollArea->viewport()->installEventFilter(this);
  } else {
    delete holder;
  }

  auto* content = new QWidget;
  content->resize(ContentWidth, ContentHeight);
  Panel1 = new QFrame(content);
  Panel1->setGeometry(-24, 528, 809, 89);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  QPalette panelPalette = Panel1->palette();
  panelPalette.setColor(QPalette::Window, ActiveBorderColour);
  Panel1->setPalette(panelPalette);
  // Its own role, not the button face it would inherit from the window.
  Panel1->setBackgroundRole(QPalette::Window);
  Panel1->setAutoFillBackground(true);

  // Each label's room runs to the next column (the mass label's to Go!), less a small gap.
  StaticText4 = MakeLabel(Panel1, "Плотность ж. кг\\м^3, (>0)", 40, 8, 184 - 40 - 4);
  StaticText2 = MakeLabel(Panel1, "Радиус шара,м, (0;0.5)", 184, 8, 304 - 184 - 4);
  StaticText1 = MakeLabel(Panel1, "Масса,кг, (>0 )", 304, 8, 432 - 304 - 4);
  // Their default texts are the form core's to write (FormCore::Start).
  Edit1 = MakeEdit(Panel1, 40, 32, 121);
  Edit2 = MakeEdit(Panel1, 184, 32, 97);
  Edit3 = MakeEdit(Panel1, 304, 32, 121);
  BitBtn1 = MakeButton(Panel1, QStringLiteral("Go!"), 432, 121);
  BitBtn2 = MakeButton(Panel1, QStringLiteral("Restart"), 560, 113);
  BitBtn3 = MakeButton(Panel1, QStringLiteral("Exit"), 680, 105);
  // Each field is named by its label, for screen readers.
  StaticText4->setBuddy(Edit1);
  StaticText2->setBuddy(Edit2);
  StaticText1->setBuddy(Edit3);

  FScrollArea->setWidget(content);
  // setWidget turns background filling on; the content must let the picture show through.
  content->setAutoFillBackground(false);
  if (FPicture != nullptr) FPicture->parentWidget()->lower();
  if (FNativeSurface != nullptr) {
    Panel1->setAttribute(Qt::WA_DontCreateNativeAncestors);
    Panel1->setAttribute(Qt::WA_NativeWindow);
    content->installEventFilter(this);
  }

  setTabOrder(BitBtn1, Edit2);
  setTabOrder(Edit2, Edit1);
  setTabOrder(Edit1, Edit3);
  setTabOrder(Edit3, BitBtn2);
  setTabOrder(BitBtn2, BitBtn3);
  BitBtn1->setFocus();
}

void TForm1::PlaceWindow() {
  const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  // Where the screen is scaled the designed place and size may not both fit: the whole window
  // stays on the screen, cut to it if need be, and the scroll bars reach the rest.
  const QRect client =
      buoyancy::PlaceOnScreen(DesignedPlace, DesignedSize, frame, shown->availableGeometry());
  FNormalSize = client.size();
  buoyancy::FixBorder(*this, FNormalSize);
  // A window's position is that of its frame.
  move(client.topLeft() - QPoint(frame.left(), frame.top()));
  resize(FNormalSize);
}
