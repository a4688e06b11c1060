#include "web_form.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "page_bindings.h"
#include "scene.h"
#include "spoken_state.h"

namespace web = buoyancy::web;

namespace {

// The drawing surface: WebGL 1 on the picture canvas, with a depth buffer and no alpha, so
// the clear colour's alpha of 0.5 never lets the page show through; no antialiasing, so lines
// and edges fall on whole pixels as on the desktop. The buffer is kept between frames: a frame
// that would draw the same picture is left out, and the canvas must still hold it then.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE CreatePictureContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_TRUE;
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context("#picture", &attributes);
  if (context > 0) emscripten_webgl_make_context_current(context);
  return context;
}

}  // namespace

TForm1::TForm1()
    : FormCore(static_cast<FormView&>(*this)),
      Timer1([this] { FormResize(); }),
      Timer4([this] { Timer4Timer(); }),
      Timer7([this] { Timer7Timer(); }) {
  SetDecimalSeparator(web::DecimalSeparator());
  // The radius in the language's own number format, so that the untouched default reads back.
  Start(buoyancy::DefaultFormDef(DecimalSeparator()));
  FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate() {
  web::SetPictureName(buoyancy::SpokenStateContext, buoyancy::PictureName());
  FRenderContext = CreatePictureContext();
  if (FRenderContext <= 0) {
    // Without WebGL the fields, buttons and boxes work on; the picture's place says why it
    // stays empty.
    web::ShowNoPicture(buoyancy::SpokenStateContext, buoyancy::NoPictureNote());
    return;
  }
  FScene = std::make_unique<buoyancy::WebGLScene>();
  // The picture is on the page at its size, as the desktop's surface is at its first binding:
  // the view is set up and the first paint asked for now, at the coming frame, rather than a
  // refresh tick later.
  FormResize();
}

void TForm1::FormDestroy() {
  StopTimers();
  FScene.reset();
  if (FRenderContext > 0) emscripten_webgl_destroy_context(FRenderContext);
  FRenderContext = 0;
}

void TForm1::FormResize() {
  SpeakState();
  if (FScene == nullptr) return;
  // A canvas resized and back between two ticks has the same size but an empty buffer.
  const int resets = web::PictureResets();
  if (resets != FPictureResets) {
    FPictureResets = resets;
    FScene->Invalidate();
  }
  FScene->SetupView(web::PictureWidth(), web::PictureHeight(),
                    buoyancy::AspectRatio(web::OuterWidth(), web::OuterHeight()));
  // The browser's counterpart of invalidating the window: one paint at the next frame.
  if (!FPaintPending) {
    FPaintPending = true;
    emscripten_request_animation_frame(&TForm1::PaintRequested, this);
  }
}

void TForm1::SpeakState() {
  const std::string sentence = StateSentence();
  if (FStatePace.Due(sentence, emscripten_get_now())) {
    web::SetStateSentence(buoyancy::SpokenStateContext, sentence.c_str());
  }
}

int TForm1::PaintRequested(double /*time*/, void* self) {
  auto* form = static_cast<TForm1*>(self);
  form->FPaintPending = false;
  if (!form->Ended()) form->FormPaint();
  return EM_FALSE;
}

void TForm1::FormPaint() {
  if (FScene == nullptr) return;
  FScene->DrawFrame(Simulation());
  // The browser presents the frame once this returns; lighting set now affects the next one.
  FScene->SetupLighting();
  if (!FFirstFrameDrawn) {
    FFirstFrameDrawn = true;
    web::FirstFrameDrawn();
  }
}

void TForm1::BitBtn3Click() {
  if (Ended()) return;
  End();
  FormDestroy();
  web::ShowProgramEnded();
}

void TForm1::LanguageChange() { SetDecimalSeparator(web::DecimalSeparator()); }

web::PageTimer& TForm1::TimerOf(buoyancy::FormTimer timer) {
  web::PageTimer* const timers[] = {&Timer1, &Timer4, &Timer7};
  return *timers[static_cast<int>(timer)];
}

// The page's elements carry the components' names.
std::string TForm1::EditText(buoyancy::ParameterField field) {
  return web::ElementValue(buoyancy::EditName(field));
}

void TForm1::SetEditText(buoyancy::ParameterField field, const std::string& text) {
  web::SetElementValue(buoyancy::EditName(field), text);
}

void TForm1::SetTimerInterval(buoyancy::FormTimer timer, int intervalMs) {
  TimerOf(timer).SetInterval(intervalMs);
}

void TForm1::SetTimerEnabled(buoyancy::FormTimer timer, bool enabled) {
  TimerOf(timer).SetEnabled(enabled);
}

void TForm1::ShowBox(const buoyancy::EntryMessage& message, bool error) {
  // Cleared only once Go! runs again: a press sent in the same turn as the box's OK still finds
  // Go! suspended, and another handler's box would unwind over it.
  FBoxOpen = true;
  web::ShowBox(buoyancy::EntryMessageContext, message, error);
  FBoxOpen = false;
}
