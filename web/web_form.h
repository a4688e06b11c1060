#pragma once

#include <GL/glu.h>
#include <emscripten/html5_webgl.h>

#include <string>

#include "page_timer.h"
#include "parameter_entry.h"
#include "simulation_state.h"

// The window as a web page: the picture (a WebGL canvas drawn through the desktop's OpenGL
// code), the fields and buttons of the page, and the three timers. Every behaviour is one of
// its handlers, as on the desktop; the page's buttons call them through web_main.cpp.
class TForm1 : private buoyancy::StepTimers, private buoyancy::ParameterForm {
 public:
  TForm1();
  ~TForm1() override;

  const buoyancy::SimulationState& Simulation() const { return FState; }

  void FormCreate();
  void FormDestroy();
  void FormPaint();
  void FormResize();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void Timer4Timer();
  void Timer7Timer();
  // The browser's language changed: read the decimal separator again.
  void LanguageChange();

 private:
  static int PaintRequested(double time, void* self);

  // StepTimers
  void SetImmersionEnabled(bool enabled) override;
  void SetSettlingEnabled(bool enabled) override;

  // ParameterForm
  std::string FieldText(buoyancy::ParameterField field) override;
  void SetFieldText(buoyancy::ParameterField field, const std::string& text) override;
  void ShowMessage(const std::string& message) override;
  void ShowConversionError(const std::string& message) override;

  buoyancy::web::PageTimer Timer1;  // 5 ms: view refresh
  buoyancy::web::PageTimer Timer4;  // 20 ms: immersion step
  buoyancy::web::PageTimer Timer7;  // 10 ms: settling step

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE FRenderContext = 0;
  GLUquadric* FQuadric = nullptr;
  bool FPaintPending = false;
  bool FEnded = false;

  buoyancy::SimulationState FState;
  std::string FDecimalSeparator = ".";
};
