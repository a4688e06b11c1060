// Runs buoyancy-trace as a user would, capturing what it prints.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace trace_test {

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const std::string& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::array<char, 65536> chunk{};
    std::size_t n = 0;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) text.append(chunk.data(), n);
    std::fclose(file);
  }
  return text;
}

// A fresh directory for one test's files; tests run in parallel processes.
inline std::string TemporaryDirectory() {
  char name[] = "/tmp/trace_test_XXXXXX";
  return mkdtemp(name) != nullptr ? name : "";
}

// Runs the tool with shell-quoted arguments, redirections allowed. With a hang guard, a run
// still going after that many seconds is killed and ends with status 124.
inline Result RunTrace(const std::string& arguments, int hangGuardSeconds = 0) {
  const std::string directory = TemporaryDirectory();
  const std::string errFile = directory + "/stderr";
  const std::string guard =
      hangGuardSeconds > 0 ? "timeout -k 5 " + std::to_string(hangGuardSeconds) + " " : "";
  const std::string command =
      guard + TRACE_LAUNCHER + " '" + TRACE_PROGRAM + "' " + arguments + " 2>'" + errFile + "'";
  Result result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 65536> chunk{};
  std::size_t n = 0;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
    result.out.append(chunk.data(), n);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.err = ReadFile(errFile);
  std::remove(errFile.c_str());
  rmdir(directory.c_str());
  return result;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream fields(line);
  std::string cell;
  while (std::getline(fields, cell, ',')) cells.push_back(cell);
  return cells;
}

}  // namespace trace_test
