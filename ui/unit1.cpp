#include "unit1.h"

#include <GL/gl.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include "application_title.h"
#include "box_text.h"
#include "decimal_separator.h"
#include "fixed_border.h"
#include "frame_drawing.h"
#include "icon_name.h"
#include "language.h"
#include "lighting.h"
#include "message_boxes.h"
#include "state_notice.h"
#include "timer_switch.h"
#include "typed_text_batch.h"
#include "view_setup.h"

namespace {

QTimer* MakeTimer(QObject* owner) {
  auto* timer = new QTimer(owner);
  timer->setTimerType(Qt::PreciseTimer);
  return timer;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), FormCore(static_cast<FormView&>(*this)) {
  // The application's default locale is the system's; the program never sets another.
  SetDecimalSeparator(buoyancy::DecimalSeparator(QLocale()));
  CreateControls();
  FStateNotice = new buoyancy::StateNotice(this);
  FStateClock.start();
  FTypedText = new buoyancy::TypedTextBatch(this, {Edit1, Edit2, Edit3});

  Timer1 = MakeTimer(this);
  Timer4 = MakeTimer(this);
  Timer7 = MakeTimer(this);
  connect(Timer1, &QTimer::timeout, this, [this] { FormResize(); });
  connect(Timer4, &QTimer::timeout, this, [this] { Timer4Timer(); });
  connect(Timer7, &QTimer::timeout, this, [this] { Timer7Timer(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3}) button->installEventFilter(this);
  Start(buoyancy::DefaultFormDef(DecimalSeparator()));

  FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate() {
  // The context exists already. It is bound to the picture's window once that window is on
  // screen at its size (the first binding fixes the size of the first frame's buffers), and
  // the GL half of the set-up runs then, before any view set-up or paint.
  if (FDeviceContext != nullptr) {
    // A native window is made now, before the panel's, which is then stacked above it.
    if (FNativeSurface != nullptr) FPicture->winId();
    FQuadric = gluNewQuadric();
    FDeviceContext->OnCreate = [] { glPolygonMode(GL_FRONT, GL_FILL); };
    FDeviceContext->OnResize = [this] { FormResize(); };
    FDeviceContext->OnPaint = [this] { FormPaint(); };
  }
  // A taskbar shows the icon name: the application's title, as on its message boxes.
  buoyancy::SetIconName(*this, buoyancy::ApplicationTitle());
}

void TForm1::FormDestroy() {
  StopTimers();
  if (FQuadric != nullptr) gluDeleteQuadric(FQuadric);
  FQuadric = nullptr;
  // Give the picture's window back, with its context, while the window that holds it still
  // stands.
  if (FRenderContext != nullptr) FRenderContext->doneCurrent();
  delete FPicture;
  FPicture = nullptr;
  FDeviceContext = nullptr;
  FNativeSurface = nullptr;
  FRenderContext = nullptr;
}

void TForm1::FormResize() {
  // What the ball is doing: the picture's description, and announced by the notice.
  const std::string state = StateSentence();
  if (FStatePace.Due(state, static_cast<double>(FStateClock.nsecsElapsed()) / 1e6)) {
    const QString sentence =
        QCoreApplication::translate(buoyancy::SpokenStateContext, state.c_str());
    if (FPicture != nullptr) FPicture->setAccessibleDescription(sentence);
    FStateNotice->Say(sentence);
  }
  if (FQuadric == nullptr || !FDeviceContext->MakeCurrent()) return;
  const QRect outer = frameGeometry();
  buoyancy::SetupView(FDeviceContext->PixelWidth(), FDeviceContext->PixelHeight(),
                      buoyancy::AspectRatio(outer.width(), outer.height()));
  FDeviceContext->RequestPaint();
}

void TForm1::FormPaint() {
  if (FQuadric == nullptr) return;
  buoyancy::DrawFrame(Simulation(), FQuadric);
  FDeviceContext->SwapBuffers();
  // Only now: the frame just presented - the very first one included - was drawn unlit.
  buoyancy::SetupLighting();
}

void TForm1::BitBtn3Click() { close(); }

bool TForm1::event(QEvent* event) {
  // Shown, the window exists but is not yet on the screen: the window manager gets the fixed
  // border with the window.
  if (event->type() == QEvent::Show) buoyancy::FixBorder(*this, FNormalSize);
  // The frame is known once a window manager has framed the window, after the first placing;
  // placed again then, the frame stays on the screen too.
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !FPlacedInFrame &&
      windowState() == Qt::WindowNoState && windowHandle() != nullptr &&
      !windowHandle()->frameMargins().isNull()) {
    FPlacedInFrame = true;
    PlaceWindow();
  }
  return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    SetDecimalSeparator(buoyancy::DecimalSeparator(QLocale()));
    // The ranges in the labels are written with it.
    if (Panel1 != nullptr) PlaceLabels();
  }
  if (event->type() == QEvent::WindowStateChange) buoyancy::FixBorder(*this, FNormalSize);
  QWidget::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The picture, or the note in its place, always covers the client area, which is the
  // scroll area's viewport.
  if (watched == FScrollArea->viewport() && event->type() == QEvent::Resize) {
    FPictureHolder->setGeometry(FScrollArea->viewport()->rect());
  }
  // Scrolling moves the content, an ordinary widget, and Qt moves no native window along with
  // an ordinary parent: the panel's window follows by hand.
  if (watched == Panel1->parentWidget() && event->type() == QEvent::Move &&
      Panel1->internalWinId() != 0) {
    Panel1->windowHandle()->setPosition(Panel1->mapTo(Panel1->nativeParentWidget(), QPoint()));
  }
  // Enter presses the focused button, as Space does. No button is a default button, so Enter
  // in a field still presses nothing.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && key->modifiers() == Qt::NoModifier &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QLineEdit* TForm1::EditOf(buoyancy::ParameterField field) const {
  QLineEdit* const edits[] = {Edit1, Edit2, Edit3};
  return edits[static_cast<int>(field)];
}

std::string TForm1::EditText(buoyancy::ParameterField field) {
  FTypedText->Flush();
  return EditOf(field)->text().toStdString();
}

void TForm1::SetEditText(buoyancy::ParameterField field, const std::string& text) {
  FTypedText->Flush();
  EditOf(field)->setText(QString::fromStdString(text));
}

QTimer* TForm1::TimerOf(buoyancy::FormTimer timer) const {
  QTimer* const timers[] = {Timer1, Timer4, Timer7};
  return timers[static_cast<int>(timer)];
}

void TForm1::SetTimerInterval(buoyancy::FormTimer timer, int intervalMs) {
  TimerOf(timer)->setInterval(intervalMs);
}

void TForm1::SetTimerEnabled(buoyancy::FormTimer timer, bool enabled) {
  buoyancy::SwitchTimer(*TimerOf(timer), enabled);
}

void TForm1::ShowBox(const buoyancy::EntryMessage& message, bool error) {
  // The chosen language's words.
  const std::string text = buoyancy::BoxText(
      message,
      QCoreApplication::translate(buoyancy::EntryMessageContext, message.Source).toStdString(),
      DecimalSeparator());
  if (error) {
    buoyancy::ShowErrorBox(this, text);
  } else {
    buoyancy::ShowMessageBox(this, text);
  }
}
