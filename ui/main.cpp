#include <QApplication>

#include <cstdio>

#include "display_check.h"
#include "fpu_environment.h"
#include "language.h"
#include "unit1.h"

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  if (const std::string reason = buoyancy::MissingDisplayReason(); !reason.empty()) {
    std::fprintf(stderr, "buoyancy: %s\n", reason.c_str());
    return 1;
  }
  QApplication application(argc, argv);
  // An unknown language is said once and the original texts shown: the program still starts.
  QString warning;
  buoyancy::UseLanguage(
      application, buoyancy::ChosenLanguage(QCoreApplication::arguments(),
                                            qEnvironmentVariable("BUOYANCY_LANGUAGE"), &warning));
  if (!warning.isEmpty()) std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
