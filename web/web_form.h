#pragma once

#include <emscripten/html5_webgl.h>

#include <memory>
#include <string>

#include "form_core.h"
#include "form_view.h"
#include "page_timer.h"
#include "spoken_state.h"
#include "webgl_scene.h"

// The window as a web page: the picture (a WebGL canvas showing the desktop's scene), the fields
// and buttons of the page, and the three timers. Every behaviour is one of its handlers, as on the
// desktop (Go!, Restart and the steps are the form core's); the page's buttons call them through
// web_main.cpp.
class TForm1 : private buoyancy::FormView, public buoyancy::FormCore {
 public:
  TForm1();
  ~TForm1() override;

  void FormCreate();
  void FormDestroy();
  void FormPaint();
  void FormResize();
  // Exit: a page cannot close its tab, so the program stops and says so.
  void BitBtn3Click();
  // The browser's language changed: read the decimal separator again.
  void LanguageChange();
  // True while Go! waits in a message box (until it has gone on from it): the window then takes
  // no button press, as a modal box's owner takes none.
  bool BoxOpen() const { return FBoxOpen; }

 private:
  static int PaintRequested(double time, void* self);
  // Hands the live region the state sentence when it is due (SpokenStatePace).
  void SpeakState();
  buoyancy::web::PageTimer& TimerOf(buoyancy::FormTimer timer);

  // FormView
  std::string EditText(buoyancy::ParameterField field) override;
  void SetEditText(buoyancy::ParameterField field, const std::string& text) override;
  void SetTimerInterval(buoyancy::FormTimer timer, int intervalMs) override;
  void SetTimerEnabled(buoyancy::FormTimer timer, bool enabled) override;
  void ShowBox(const buoyancy::EntryMessage& message, bool error) override;

  buoyancy::web::PageTimer Timer1;  // view refresh
  buoyancy::web::PageTimer Timer4;  // immersion step
  buoyancy::web::PageTimer Timer7;  // settling step

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE FRenderContext = 0;
  std::unique_ptr<buoyancy::WebGLScene> FScene;  // null without WebGL: no picture
  bool FPaintPending = false;
  bool FFirstFrameDrawn = false;
  int FPictureResets = 0;  // the page's count of canvas resizes the scene has been told of
  buoyancy::SpokenStatePace FStatePace;
  bool FBoxOpen = false;
};
