#include <QApplication>

#include "fpu_environment.h"
#include "unit1.h"

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  QApplication application(argc, argv);
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
