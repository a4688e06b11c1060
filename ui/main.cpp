#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "display_check.h"
#include "fpu_environment.h"
#include "language.h"
#include "record_csv_file.h"
#include "run_data_window.h"
#include "unit1.h"

namespace {

// Writes `text` to `stream`: 0 when it is all written, else 1 with one line on standard error.
int Print(std::FILE* stream, const std::string& text) {
  if (std::fputs(text.c_str(), stream) < 0 || std::fflush(stream) != 0) {
    std::fprintf(stderr, "buoyancy: cannot write the output\n");
    return 1;
  }
  return 0;
}

// The codes of the translations built in (they are resources: no application is needed).
std::vector<std::string> LanguageCodes() {
  std::vector<std::string> codes;
  for (const QString& code : buoyancy::TranslatedLanguages()) codes.push_back(code.toStdString());
  return codes;
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is answered before any display is needed: --help works anywhere, and a
  // mistyped option is refused before a window opens.
  const buoyancy::CommandLine command =
      buoyancy::ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  switch (command.action) {
    case buoyancy::CommandLine::Action::Help:
      return Print(stdout, buoyancy::UsageText(LanguageCodes()));
    case buoyancy::CommandLine::Action::Version:
      return Print(stdout, buoyancy::VersionText());
    case buoyancy::CommandLine::Action::Refuse:
      std::fprintf(stderr, "%s\n", command.error.c_str());
      return 2;
    case buoyancy::CommandLine::Action::Run:
      break;
  }

  // A record that cannot be written is refused before any window opens.
  std::unique_ptr<buoyancy::RecordCsvFile> record;
  if (command.record) {
    std::string reason;
    record = buoyancy::RecordCsvFile::Open(*command.record, reason);
    if (!record) {
      std::fprintf(stderr, "buoyancy: cannot write the record to %s: %s\n", command.record->c_str(),
                   reason.c_str());
      return 2;
    }
  }

  buoyancy::SetProgramFloatingPointEnvironment();
  if (const std::string reason = buoyancy::MissingDisplayReason(command.platform, command.display);
      !reason.empty()) {
    std::fprintf(stderr, "buoyancy: %s\n", reason.c_str());
    return 1;
  }
  QApplication application(argc, argv);
  // An unknown language is said once and the original texts shown: the program still starts.
  QString warning;
  std::optional<QString> asked;
  if (command.language.has_value()) asked = QString::fromLocal8Bit(*command.language);
  buoyancy::UseLanguage(
      application,
      buoyancy::ChosenLanguage(asked, qEnvironmentVariable("BUOYANCY_LANGUAGE"), &warning));
  if (!warning.isEmpty()) std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
  TForm1 Form1;
  if (record) Form1.Record().SetListener(record.get());
  Form1.show();
  if (command.data) (new RunDataWindow(&Form1, Form1))->show();
  return application.exec();
}
