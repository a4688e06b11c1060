#pragma once

#include <QOpenGLWidget>

#include "picture_surface.h"

namespace buoyancy {

// The OpenGL picture where a native child window cannot show it (Qt's wayland platform, whose
// child windows never get a buffer of their own): an ordinary widget that Qt composes into
// the window with the widgets in front of it. It draws into Qt's frame buffer with its own
// context and Qt presents the frame once OnPaint returns.
class ComposedSurface : public PictureSurfaceOn<QOpenGLWidget> {
 public:
  // A surface for `parent`, or null when no OpenGL context of the picture's format can be had;
  // the program then runs without a picture.
  static ComposedSurface* Create(QWidget* parent);

  // False before Qt has made the context (the widget's first showing).
  bool MakeCurrent() override;
  // Schedules a widget update; Qt merges them and paints at the compositor's pace.
  void RequestPaint() override;
  // Counts the frame; Qt presents it when the paint returns.
  void SwapBuffers() override;

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;

 private:
  explicit ComposedSurface(QWidget* parent);
};

// True where the picture must be composed by Qt rather than shown as a native child window.
bool PictureNeedsComposing();

}  // namespace buoyancy
