#pragma once

#include <QWindow>

#include "picture_surface.h"

class QOpenGLContext;

namespace buoyancy {

// The OpenGL picture on X11: a native window of its own, drawn with the program's one OpenGL
// context and presented by swapping its buffers, with nothing composing it into the main
// window.
class DrawingSurface : public PictureSurfaceOn<QWindow> {
  Q_OBJECT

 public:
  // A surface with its context already created, or null when no OpenGL context of the
  // picture's format can be had; the program then runs without a picture.
  static DrawingSurface* Create();

  QOpenGLContext* Context() const { return context_; }

  // False before the native window exists.
  bool MakeCurrent() override;

  // The paint comes as soon as the events already queued are handled.
  void RequestPaint() override;

  // Swaps the back buffer to the window.
  void SwapBuffers() override;

 signals:
  // Emitted right after each frame reaches the window.
  void FrameSwapped();

 protected:
  bool event(QEvent* event) override;
  void exposeEvent(QExposeEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  explicit DrawingSurface(QOpenGLContext* context);
  void Paint();

  QOpenGLContext* context_;
  bool bound_ = false;
  bool paintRequested_ = false;
};

}  // namespace buoyancy
