#pragma once

#include <functional>

#include <QOpenGLWidget>

namespace buoyancy {

// The OpenGL surface over the window's client area. It owns the context and the buffers the
// frames are drawn into (Qt presents them), and hands its three moments - context ready,
// resized, paint - to the window that owns it, which keeps all behaviour.
class DrawingSurface : public QOpenGLWidget {
 public:
  explicit DrawingSurface(QWidget* parent = nullptr);

  // Called with the context current.
  std::function<void()> OnCreate;  // once, when the context first exists
  std::function<void()> OnResize;  // after the drawing buffers follow a new size
  std::function<void()> OnPaint;   // to draw one frame

  // True once a working context exists; false for good if none can be had.
  bool HasContext() const;

  // Runs f with the context current and returns true; returns false without running f when
  // there is no context. Leaves the context as current as it found it.
  bool WithContext(const std::function<void()>& f);

  // Size of the drawing buffers in device pixels.
  int PixelWidth() const;
  int PixelHeight() const;

 protected:
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;
};

}  // namespace buoyancy
