// The program's window as main() opens it, with Go! pressed once the first frame is presented:
// the whole-program figures where nothing can press Go! from outside (weston's headless
// compositor has no input to drive). The same under X11, for the comparison between the two.
//   buoyancy_go_pressed [Qt options]
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "fpu_environment.h"
#include "unit1.h"

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  QApplication application(argc, argv);
  TForm1 form;
  form.show();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &form, [&] {
    const buoyancy::PictureSurface* picture = form.DeviceContext();
    if (picture == nullptr || picture->PresentedFrames() > 0) {
      poll.stop();
      form.BitBtn1->click();
    }
  });
  poll.start(50);
  return application.exec();
}
