#pragma once

#include <functional>

#include <QWindow>

class QOpenGLContext;

namespace buoyancy {

// The OpenGL picture: a native window of its own, drawn with the program's one OpenGL context
// and presented by swapping its buffers, with nothing composing it into the main window. It
// hands its three moments - first bound, resized, paint - to the window that owns it, which
// keeps all behaviour.
class DrawingSurface : public QWindow {
  Q_OBJECT

 public:
  // A surface with its context already created, or null when no OpenGL context of the
  // picture's format can be had; the program then runs without a picture.
  static DrawingSurface* Create();

  // Each called with the context current.
  std::function<void()> OnCreate;  // once, at the first binding, before any resize or paint
  std::function<void()> OnResize;  // after the size has changed
  std::function<void()> OnPaint;   // to draw and present one frame

  QOpenGLContext* Context() const { return context_; }

  // Makes the context current on this surface. False before the native window exists or when
  // the platform refuses, in which case nothing may be drawn.
  bool MakeCurrent();

  // Asks for a paint as soon as the events already queued are handled. Requests before that
  // paint are merged into it. Nothing is painted while the surface is not exposed.
  void RequestPaint();

  // Presents the frame drawn into the back buffer.
  void SwapBuffers();

  // Size of the drawing buffers in device pixels.
  int PixelWidth() const;
  int PixelHeight() const;

  // Frames presented since the surface was created.
  int PresentedFrames() const { return presentedFrames_; }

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
  int presentedFrames_ = 0;
};

}  // namespace buoyancy
