#include "web_form.h"

#include <GL/gl.h>
#include <emscripten/html5.h>

#include "frame_drawing.h"
#include "lighting.h"
#include "page_bindings.h"
#include "steps.h"
#include "view_setup.h"

namespace web = buoyancy::web;

// gl_compat.js: starts the fixed-function emulation on the current context.
extern "C" void buoyancy_gl_context_created();

namespace {

web::Field FieldOf(buoyancy::ParameterField field) {
  switch (field) {
    case buoyancy::ParameterField::Density:
      return web::Field::Edit1;
    case buoyancy::ParameterField::Radius:
      return web::Field::Edit2;
    case buoyancy::ParameterField::Mass:
      break;
  }
  return web::Field::Edit3;
}

// The drawing surface: WebGL 1 on the picture canvas, with a depth buffer and no alpha, so
// the clear colour's alpha of 0.5 never lets the page show through; no antialiasing, so lines
// and edges fall on whole pixels as on the desktop.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE CreatePictureContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context("#picture", &attributes);
  if (context > 0) {
    emscripten_webgl_make_context_current(context);
    buoyancy_gl_context_created();
  }
  return context;
}

}  // namespace

TForm1::TForm1()
    : Timer1(5, [this] { FormResize(); }),
      Timer4(buoyancy::ImmersionIntervalMs, [this] { Timer4Timer(); }),
      Timer7(buoyancy::SettlingIntervalMs, [this] { Timer7Timer(); }) {
  FDecimalSeparator = web::DecimalSeparator();
  // The radius in the language's own number format, so that the untouched default reads back.
  web::SetFieldText(web::Field::Edit2, "0" + FDecimalSeparator + "15");
  // Armed now; it cannot tick before the page's script has finished starting.
  Timer1.SetEnabled(true);
  FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate() {
  FRenderContext = CreatePictureContext();
  if (FRenderContext > 0) {
    glPolygonMode(GL_FRONT, GL_FILL);
    FQuadric = gluNewQuadric();
  }
  buoyancy::InitializeSimulation(FState, Timer4.Interval());
}

void TForm1::FormDestroy() {
  Timer1.SetEnabled(false);
  Timer4.SetEnabled(false);
  Timer7.SetEnabled(false);
  if (FQuadric != nullptr) gluDeleteQuadric(FQuadric);
  FQuadric = nullptr;
  if (FRenderContext > 0) emscripten_webgl_destroy_context(FRenderContext);
  FRenderContext = 0;
}

void TForm1::FormResize() {
  if (FRenderContext <= 0) return;
  buoyancy::SetupView(web::PictureWidth(), web::PictureHeight(),
                      buoyancy::AspectRatio(web::OuterWidth(), web::OuterHeight()));
  // The browser's counterpart of invalidating the window: one paint at the next frame.
  if (!FPaintPending) {
    FPaintPending = true;
    emscripten_request_animation_frame(&TForm1::PaintRequested, this);
  }
}

int TForm1::PaintRequested(double /*time*/, void* self) {
  auto* form = static_cast<TForm1*>(self);
  form->FPaintPending = false;
  if (!form->FEnded) form->FormPaint();
  return EM_FALSE;
}

void TForm1::FormPaint() {
  if (FQuadric == nullptr) return;
  buoyancy::DrawFrame(FState, FQuadric);
  // The browser presents the frame once this returns; lighting set now affects the next one.
  buoyancy::SetupLighting();
}

void TForm1::BitBtn1Click() {
  if (FEnded) return;
  buoyancy::EnterParameters(FState, *this, *this, FDecimalSeparator);
}

void TForm1::BitBtn2Click() {
  if (FEnded) return;
  buoyancy::Restart(FState, *this);
}

void TForm1::BitBtn3Click() {
  if (FEnded) return;
  FEnded = true;
  FormDestroy();
  web::ShowProgramEnded();
}

void TForm1::Timer4Timer() { buoyancy::ImmersionStep(FState, *this); }

void TForm1::Timer7Timer() { buoyancy::SettlingStep(FState); }

void TForm1::LanguageChange() { FDecimalSeparator = web::DecimalSeparator(); }

void TForm1::SetImmersionEnabled(bool enabled) {
  if (!FEnded) Timer4.SetEnabled(enabled);
}

void TForm1::SetSettlingEnabled(bool enabled) {
  if (!FEnded) Timer7.SetEnabled(enabled);
}

std::string TForm1::FieldText(buoyancy::ParameterField field) {
  return web::FieldText(FieldOf(field));
}

void TForm1::SetFieldText(buoyancy::ParameterField field, const std::string& text) {
  web::SetFieldText(FieldOf(field), text);
}

void TForm1::ShowMessage(const std::string& message) { web::ShowBox(message, false); }

void TForm1::ShowConversionError(const std::string& message) { web::ShowBox(message, true); }
