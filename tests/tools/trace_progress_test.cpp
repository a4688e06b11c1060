// Progress is shown on a terminal for runs of over a million steps, and never in a file.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "run_trace.h"

namespace {

// Runs the tool with stdout and stderr on a pseudo-terminal; returns what the terminal shows.
std::string RunOnTerminal(const std::string& steps, const std::string& plot) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    execl(TRACE_PROGRAM, TRACE_PROGRAM, "--steps", steps.c_str(), "--no-csv", "--plot",
          plot.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  if (pid < 0) return shown;
  char chunk[4096];
  while (true) {
    const ssize_t n = read(master, chunk, sizeof chunk);
    if (n > 0) {
      shown.append(chunk, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // EIO once the child has closed the terminal
    }
  }
  close(master);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  return shown;
}

TEST(Progress, AppearsOnATerminalOnlyPastAMillionSteps) {
  const std::string directory = trace_test::TemporaryDirectory();
  const std::string plot = directory + "/chart.svg";

  const std::string longRun = RunOnTerminal("1000001", plot);
  EXPECT_NE(longRun.find(" of 1000001 (50%)"), std::string::npos) << longRun;
  EXPECT_NE(longRun.find("step 1000001 of 1000001 (100%)\r\n"), std::string::npos) << longRun;

  EXPECT_EQ(RunOnTerminal("1000000", plot), "");

  const auto notATerminal = trace_test::RunTrace("--steps 1000001 --no-csv --plot '" + plot + "'");
  EXPECT_EQ(notATerminal.status, 0);
  EXPECT_EQ(notATerminal.err, "");

  std::remove(plot.c_str());
  rmdir(directory.c_str());
}

}  // namespace
