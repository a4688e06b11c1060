#include "composed_surface.h"

#include <GL/gl.h>

#include <QGuiApplication>
#include <QOpenGLContext>

#include "pixel_format.h"

namespace buoyancy {

ComposedSurface* ComposedSurface::Create(QWidget* parent) {
  // Tried first, as the native surface does: without it the picture is left out.
  QOpenGLContext probe;
  probe.setFormat(RequestPixelFormat());
  if (!probe.create()) return nullptr;
  return new ComposedSurface(parent);
}

ComposedSurface::ComposedSurface(QWidget* parent) : PictureSurfaceOn(parent) {
  setFormat(RequestPixelFormat());
  // No alpha in the buffer Qt composes, so the clear colour's alpha never lets the window
  // behind show through.
  setTextureFormat(GL_RGB8);
  setUpdateBehavior(QOpenGLWidget::NoPartialUpdate);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

bool ComposedSurface::MakeCurrent() {
  if (!isValid()) return false;
  makeCurrent();
  return true;
}

void ComposedSurface::RequestPaint() { update(); }

void ComposedSurface::SwapBuffers() { CountFrame(); }

void ComposedSurface::initializeGL() {
  if (OnCreate) OnCreate();
}

void ComposedSurface::resizeGL(int, int) {
  if (OnResize) OnResize();
}

void ComposedSurface::paintGL() {
  if (OnPaint) OnPaint();
}

bool PictureNeedsComposing() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace buoyancy
