#include "unit1.h"

#include <GL/gl.h>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "decimal_separator.h"
#include "frame_drawing.h"
#include "lighting.h"
#include "message_boxes.h"
#include "steps.h"
#include "timer_switch.h"
#include "view_setup.h"

namespace {

QTimer* MakeTimer(QObject* owner, int intervalMs) {
  auto* timer = new QTimer(owner);
  timer->setInterval(intervalMs);
  timer->setTimerType(Qt::PreciseTimer);
  return timer;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  // The application's default locale is the system's; the program never sets another.
  FDecimalSeparator = buoyancy::DecimalSeparator(QLocale());
  CreateControls();

  Timer1 = MakeTimer(this, 5);
  Timer4 = MakeTimer(this, buoyancy::ImmersionIntervalMs);
  Timer7 = MakeTimer(this, buoyancy::SettlingIntervalMs);
  connect(Timer1, &QTimer::timeout, this, [this] { FormResize(); });
  connect(Timer4, &QTimer::timeout, this, [this] { Timer4Timer(); });
  connect(Timer7, &QTimer::timeout, this, [this] { Timer7Timer(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3}) button->installEventFilter(this);
  // Armed now; it cannot tick before the event loop runs.
  Timer1->start();

  FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate() {
  // The context exists already. It is bound to the picture's window once that window is on
  // screen at its size (the first binding fixes the size of the first frame's buffers), and
  // the GL half of the set-up runs then, before any view set-up or paint.
  if (FRenderContext != nullptr) {
    // Its native window is made now, before the panel's, which is then stacked above it.
    FPicture->winId();
    FQuadric = gluNewQuadric();
    FDeviceContext->OnCreate = [] { glPolygonMode(GL_FRONT, GL_FILL); };
    FDeviceContext->OnResize = [this] { FormResize(); };
    FDeviceContext->OnPaint = [this] { FormPaint(); };
  }
  buoyancy::InitializeSimulation(FState, Timer4->interval());
}

void TForm1::FormDestroy() {
  Timer1->stop();
  Timer4->stop();
  Timer7->stop();
  if (FQuadric != nullptr) gluDeleteQuadric(FQuadric);
  FQuadric = nullptr;
  // Give the picture's window back, with its context, while the window that holds it still
  // stands.
  if (FRenderContext != nullptr) FRenderContext->doneCurrent();
  delete FPicture;
  FPicture = nullptr;
  FDeviceContext = nullptr;
  FRenderContext = nullptr;
}

void TForm1::FormResize() {
  if (FQuadric == nullptr || !FDeviceContext->MakeCurrent()) return;
  const QRect outer = frameGeometry();
  buoyancy::SetupView(FDeviceContext->PixelWidth(), FDeviceContext->PixelHeight(),
                      buoyancy::AspectRatio(outer.width(), outer.height()));
  FDeviceContext->RequestPaint();
}

void TForm1::FormPaint() {
  if (FQuadric == nullptr) return;
  buoyancy::DrawFrame(FState, FQuadric);
  FDeviceContext->SwapBuffers();
  // Only now: the frame just presented - the very first one included - was drawn unlit.
  buoyancy::SetupLighting();
}

void TForm1::BitBtn1Click() {
  buoyancy::EnterParameters(FState, *this, *this, FDecimalSeparator);
}

void TForm1::BitBtn2Click() { buoyancy::Restart(FState, *this); }

void TForm1::BitBtn3Click() { close(); }

void TForm1::Timer4Timer() { buoyancy::ImmersionStep(FState, *this); }

void TForm1::Timer7Timer() { buoyancy::SettlingStep(FState); }

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    FDecimalSeparator = buoyancy::DecimalSeparator(QLocale());
  }
  QWidget::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The picture always covers the client area, which is the scroll area's viewport.
  if (watched == FScrollArea->viewport() && event->type() == QEvent::Resize &&
      FPicture != nullptr) {
    FPicture->parentWidget()->setGeometry(FScrollArea->viewport()->rect());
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

void TForm1::SetImmersionEnabled(bool enabled) { buoyancy::SwitchTimer(*Timer4, enabled); }

void TForm1::SetSettlingEnabled(bool enabled) { buoyancy::SwitchTimer(*Timer7, enabled); }

QLineEdit* TForm1::FieldEdit(buoyancy::ParameterField field) const {
  switch (field) {
    case buoyancy::ParameterField::Density:
      return Edit1;
    case buoyancy::ParameterField::Radius:
      return Edit2;
    case buoyancy::ParameterField::Mass:
      break;
  }
  return Edit3;
}

std::string TForm1::FieldText(buoyancy::ParameterField field) {
  return FieldEdit(field)->text().toStdString();
}

void TForm1::SetFieldText(buoyancy::ParameterField field, const std::string& text) {
  QLineEdit* edit = FieldEdit(field);
  const QString newText = QString::fromStdString(text);
  // Setting the same text would still reset the caret and the undo history.
  if (edit->text() != newText) edit->setText(newText);
}

void TForm1::ShowMessage(const std::string& message) {
  buoyancy::ShowMessageBox(this, message);
}

void TForm1::ShowConversionError(const std::string& message) {
  buoyancy::ShowErrorBox(this, message);
}
