#include "drawing_surface.h"

#include <cmath>

#include <GL/gl.h>
#include <QOpenGLContext>

#include "pixel_format.h"

namespace buoyancy {

DrawingSurface::DrawingSurface(QWidget* parent) : QOpenGLWidget(parent) {
  setFormat(RequestPixelFormat());
  // Qt composes this widget's buffer into the window; a buffer without alpha is never blended
  // with what lies behind it, whatever alpha the clear colour carries.
  setTextureFormat(GL_RGB8);
  setFocusPolicy(Qt::NoFocus);
}

bool DrawingSurface::HasContext() const {
  const QOpenGLContext* ctx = context();
  return ctx != nullptr && ctx->isValid();
}

bool DrawingSurface::WithContext(const std::function<void()>& f) {
  if (!HasContext()) return false;
  const bool wasCurrent = QOpenGLContext::currentContext() == context();
  if (!wasCurrent) makeCurrent();
  f();
  if (!wasCurrent) doneCurrent();
  return true;
}

int DrawingSurface::PixelWidth() const {
  return static_cast<int>(std::lround(width() * devicePixelRatioF()));
}

int DrawingSurface::PixelHeight() const {
  return static_cast<int>(std::lround(height() * devicePixelRatioF()));
}

void DrawingSurface::initializeGL() {
  if (OnCreate) OnCreate();
}

void DrawingSurface::resizeGL(int, int) {
  if (OnResize) OnResize();
}

void DrawingSurface::paintGL() {
  if (OnPaint) OnPaint();
}

}  // namespace buoyancy
