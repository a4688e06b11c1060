// The floor for the whole-program benchmarks: a Qt program of the same size as buoyancy that
// opens one OpenGL widget and, on the same 5 ms timer, only clears it.
#include <QApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QTimer>

#include "designed_layout.h"
#include "form_defaults.h"
#include "fpu_environment.h"

namespace {

class ClearingWidget final : public QOpenGLWidget, protected QOpenGLFunctions {
 protected:
  void initializeGL() override { initializeOpenGLFunctions(); }
  void paintGL() override {
    glClearColor(0.3f, 0.5f, 0.5f, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
};

}  // namespace

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  QSurfaceFormat format;
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  format.setDepthBufferSize(24);
  format.setAlphaBufferSize(0);
  QSurfaceFormat::setDefaultFormat(format);

  QApplication application(argc, argv);
  ClearingWidget widget;
  widget.setWindowTitle("floor");
  // Where the window is designed to be, at its designed size.
  widget.move(buoyancy::DesignedForm.Left, buoyancy::DesignedForm.Top);
  widget.resize(buoyancy::DesignedForm.ClientWidth, buoyancy::DesignedForm.ClientHeight);

  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, &widget, [&widget] { widget.update(); });
  timer.start(buoyancy::DefaultFormDef(".").RefreshIntervalMs);
  widget.show();
  return application.exec();
}
