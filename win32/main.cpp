#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "fpu_environment.h"
#include "language.h"
#include "unit1.h"
#include "wide_text.h"

namespace {

// Writes `text` (UTF-8) to standard output or error: the program's own handles when it was
// given some (redirected, or under wine), else the console of the command prompt it was
// started from, if any. Returns 0, or 1 when it cannot be written.
int Print(DWORD which, const std::string& text) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return 1;
    handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                         nullptr);
    if (handle == INVALID_HANDLE_VALUE) return 1;
  }
  DWORD written = 0;
  const BOOL done =
      WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  return done && written == text.size() ? 0 : 1;
}

// Writes `text` to standard output: 0 when it is all written, else 1 with one line on
// standard error.
int Answer(const std::string& text) {
  if (Print(STD_OUTPUT_HANDLE, text) == 0) return 0;
  Print(STD_ERROR_HANDLE, "buoyancy: cannot write the output\n");
  return 1;
}

std::vector<std::string> Arguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(buoyancy::Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

std::string Environment(const wchar_t* name) {
  std::wstring value(256, L'\0');
  DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  if (length >= value.size()) {
    value.resize(length);
    length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  }
  value.resize(length < value.size() ? length : 0);
  return buoyancy::Utf8(value);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
  // The thread starts with the x87 at 64-bit precision but with the precision exception
  // unmasked (027F): the program's word comes first of all.
  buoyancy::SetProgramFloatingPointEnvironment();
  const buoyancy::CommandLine command = buoyancy::ParseCommandLine(Arguments());
  switch (command.action) {
    case buoyancy::CommandLine::Action::Help:
      return Answer(buoyancy::UsageText(buoyancy::TranslatedLanguages()));
    case buoyancy::CommandLine::Action::Version:
      return Answer(buoyancy::VersionText());
    case buoyancy::CommandLine::Action::Refuse:
      Print(STD_ERROR_HANDLE, command.error + "\n");
      return 2;
    case buoyancy::CommandLine::Action::Run:
      break;
  }
  // An unknown language is said once and the original texts shown: the program still starts.
  std::string warning;
  buoyancy::UseLanguage(buoyancy::ChosenLanguage(command.language,
                                                 Environment(L"BUOYANCY_LANGUAGE"),
                                                 buoyancy::TranslatedLanguages(), &warning));
  if (!warning.empty()) Print(STD_ERROR_HANDLE, warning + "\n");

  std::optional<std::wstring> testPicture;
  if (command.testPicture.has_value()) testPicture = buoyancy::Wide(*command.testPicture);
  TForm1 Form1(testPicture);
  Form1.Show(showCommand);
  return Form1.Run();
}
