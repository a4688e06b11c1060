#include "drawing_surface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QOpenGLContext>

#include "pixel_format.h"

namespace buoyancy {

namespace {

// Posted to the surface by RequestPaint. QWindow::requestUpdate would wait for the
// platform's update timer (about 5 ms on X11), which halves the frames a 5 ms refresh asks for.
const QEvent::Type PaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

DrawingSurface* DrawingSurface::Create() {
  // The context is made before any window exists: where it cannot be had, the picture is left
  // out and nothing else changes. The same context then draws every frame.
  auto* context = new QOpenGLContext;
  context->setFormat(RequestPixelFormat());
  if (!context->create()) {
    delete context;
    return nullptr;
  }
  return new DrawingSurface(context);
}

DrawingSurface::DrawingSurface(QOpenGLContext* context) : context_(context) {
  context_->setParent(this);
  setSurfaceType(QSurface::OpenGLSurface);
  setFormat(context_->format());
  // The picture takes neither input nor focus: clicks go to the window behind it.
  setFlags(flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
}

bool DrawingSurface::MakeCurrent() {
  if (QOpenGLContext::currentContext() == context_ && context_->surface() == this) return true;
  if (handle() == nullptr || !context_->makeCurrent(this)) return false;
  if (!bound_) {
    bound_ = true;
    if (OnCreate) OnCreate();
  }
  return true;
}

void DrawingSurface::RequestPaint() {
  if (paintRequested_) return;
  paintRequested_ = true;
  QCoreApplication::postEvent(this, new QEvent(PaintRequest), Qt::LowEventPriority);
}

void DrawingSurface::SwapBuffers() {
  context_->swapBuffers(this);
  CountFrame();
  emit FrameSwapped();
}

bool DrawingSurface::event(QEvent* event) {
  if (event->type() == PaintRequest) {
    paintRequested_ = false;
    Paint();
    return true;
  }
  return QWindow::event(event);
}

void DrawingSurface::exposeEvent(QExposeEvent*) { Paint(); }

void DrawingSurface::resizeEvent(QResizeEvent*) {
  // Sizes set before the native window exists are taken up when it is made.
  if (handle() != nullptr && OnResize && MakeCurrent()) OnResize();
}

void DrawingSurface::Paint() {
  if (!isExposed() || !OnPaint || !MakeCurrent()) return;
  OnPaint();
}

}  // namespace buoyancy
