#pragma once

#include <string>

#include <GL/glu.h>

#include <QWidget>

#include "drawing_surface.h"
#include "parameter_entry.h"
#include "simulation_state.h"

class QFrame;
class QLabel;
class QLineEdit;
class QOpenGLContext;
class QPushButton;
class QScrollArea;
class QTimer;

// The program's only window: the picture over the whole client area, the panel of fields and
// buttons along the bottom, and the three timers. Every behaviour is one of its handlers.
class TForm1 : public QWidget,
               private buoyancy::StepTimers,
               private buoyancy::ParameterForm {
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls are public, as the designer's components are.
  QFrame* Panel1;
  QLabel* StaticText1;  // mass label
  QLabel* StaticText2;  // radius label
  QLabel* StaticText4;  // density label
  QLineEdit* Edit1;     // density
  QLineEdit* Edit2;     // radius
  QLineEdit* Edit3;     // mass
  QPushButton* BitBtn1;  // Go!
  QPushButton* BitBtn2;  // Restart
  QPushButton* BitBtn3;  // Exit
  QTimer* Timer1;  // 5 ms: view refresh
  QTimer* Timer4;  // 20 ms: immersion step
  QTimer* Timer7;  // 10 ms: settling step

  const buoyancy::SimulationState& Simulation() const { return FState; }
  // The picture's native window; null when no OpenGL can be had.
  buoyancy::DrawingSurface* Surface() const { return FDeviceContext; }
  // The widget that holds the picture in the client area; null without a picture.
  QWidget* Picture() const { return FPicture; }
  QScrollArea* ScrollArea() const { return FScrollArea; }
  const std::string& DecimalSeparator() const { return FDecimalSeparator; }

  void FormCreate();
  void FormDestroy();
  void FormPaint();
  void FormResize();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void Timer4Timer();
  void Timer7Timer();

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();

  // StepTimers
  void SetImmersionEnabled(bool enabled) override;
  void SetSettlingEnabled(bool enabled) override;

  // ParameterForm
  std::string FieldText(buoyancy::ParameterField field) override;
  void SetFieldText(buoyancy::ParameterField field, const std::string& text) override;
  void ShowMessage(const std::string& message) override;
  void ShowConversionError(const std::string& message) override;
  QLineEdit* FieldEdit(buoyancy::ParameterField field) const;

  // Scrolls the panel when it reaches past the client area; its viewport is the client area.
  QScrollArea* FScrollArea = nullptr;
  // Holds: the picture's native window over the client area, which frames are drawn on and
  // presented to (the part a device context plays). Null when no OpenGL can be had.
  buoyancy::DrawingSurface* FDeviceContext = nullptr;
  // Holds: the program's one OpenGL context, made before any window and current on
  // FDeviceContext. Null when no OpenGL can be had.
  QOpenGLContext* FRenderContext = nullptr;
  // The widget placing FDeviceContext in the client area, behind the panel.
  QWidget* FPicture = nullptr;
  GLUquadric* FQuadric = nullptr;

  buoyancy::SimulationState FState;
  std::string FDecimalSeparator = ".";  // one character, UTF-8
};
