#include "unit1.h"

#include <GL/gl.h>

#include <QEvent>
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
#include "view_setup.h"

namespace {

// Switching on a running timer must leave its period undisturbed; QTimer::start() would
// restart it.
void SetTimerEnabled(QTimer* timer, bool enabled) {
  if (!enabled) {
    timer->stop();
  } else if (!timer->isActive()) {
    timer->start();
  }
}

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
  // Armed now; it cannot tick before the event loop runs.
  Timer1->start();

  FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate() {
  // The GL half of the creation needs a context, which Qt makes when the surface is first
  // shown; CreateSurfaceObjects runs then, before any view set-up or paint can use it.
  if (FDeviceContext != nullptr) {
    FDeviceContext->OnCreate = [this] { CreateSurfaceObjects(); };
    FDeviceContext->OnResize = [this] { FormResize(); };
    FDeviceContext->OnPaint = [this] { FormPaint(); };
  }
  buoyancy::InitializeSimulation(FState, Timer4->interval());
}

void TForm1::CreateSurfaceObjects() {
  FRenderContext = FDeviceContext->context();
  glPolygonMode(GL_FRONT, GL_FILL);
  FQuadric = gluNewQuadric();
}

void TForm1::FormDestroy() {
  Timer1->stop();
  Timer4->stop();
  Timer7->stop();
  if (FDeviceContext != nullptr && FQuadric != nullptr) {
    FDeviceContext->WithContext([this] { gluDeleteQuadric(FQuadric); });
  }
  FQuadric = nullptr;
}

void TForm1::FormResize() {
  if (FDeviceContext == nullptr) return;
  FDeviceContext->WithContext([this] {
    const QRect outer = frameGeometry();
    buoyancy::SetupView(FDeviceContext->PixelWidth(), FDeviceContext->PixelHeight(),
                        buoyancy::AspectRatio(outer.width(), outer.height()));
  });
  FDeviceContext->update();
}

void TForm1::FormPaint() {
  if (FQuadric == nullptr) return;
  buoyancy::DrawFrame(FState, FQuadric);
  // Qt presents the frame once this paint returns; lighting set now only affects the next one.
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
      FDeviceContext != nullptr) {
    FDeviceContext->setGeometry(FScrollArea->viewport()->rect());
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::SetImmersionEnabled(bool enabled) { SetTimerEnabled(Timer4, enabled); }

void TForm1::SetSettlingEnabled(bool enabled) { SetTimerEnabled(Timer7, enabled); }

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

void TForm1::ShowMessage(const std::string& message) { buoyancy::ShowMessageBox(message); }

void TForm1::ShowConversionError(const std::string& message) {
  buoyancy::ShowErrorBox(message);
}
