// Output that cannot be written: a full device, a closed standard output, a chart on a full
// device. Each ends with status 1 and one line saying why, and the run stops at the first
// failed write instead of computing rows nobody receives.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "run_trace.h"

namespace {

using trace_test::RunTrace;

struct BrokenOutputCase {
  const char* name;
  // {dir} stands for a directory holding full.svg and full.png, links to /dev/full.
  const char* arguments;
  const char* reason;  // the one line after the program's name
};

std::string Filled(std::string text, const std::string& directory) {
  const std::size_t at = text.find("{dir}");
  return at == std::string::npos ? text : text.replace(at, 5, directory);
}

std::vector<std::string> Entries(const std::string& directory) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(directory.c_str())) {
    while (const dirent* entry = readdir(dir))
      if (entry->d_name[0] != '.') names.push_back(entry->d_name);
    closedir(dir);
  }
  return names;
}

void PrintTo(const BrokenOutputCase& c, std::ostream* os) { *os << c.name; }

class BrokenOutput : public testing::TestWithParam<BrokenOutputCase> {
 protected:
  void SetUp() override {
    directory_ = trace_test::TemporaryDirectory();
    ASSERT_FALSE(directory_.empty());
    for (const char* name : {"/full.svg", "/full.png"})
      ASSERT_EQ(symlink("/dev/full", (directory_ + name).c_str()), 0);
  }
  void TearDown() override {
    for (const char* name : {"/full.svg", "/full.png"}) unlink((directory_ + name).c_str());
    rmdir(directory_.c_str());
  }
  std::string directory_;
};

// Far longer than any of these runs takes: it only keeps a run that never stops from hanging
// the suite.
constexpr int HangGuardSeconds = 60;

TEST_P(BrokenOutput, EndsWithStatusOneAndOneLineSayingWhy) {
  const auto result = RunTrace(Filled(GetParam().arguments, directory_), HangGuardSeconds);
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_EQ(result.err,
            std::string(TRACE_PROGRAM) + ": " + Filled(GetParam().reason, directory_) + "\n");
  // No chart is left behind by a run that failed.
  auto entries = Entries(directory_);
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"full.png", "full.svg"}));
}

std::vector<BrokenOutputCase> Cases() {
  std::vector<BrokenOutputCase> cases = {
      {"CsvOnAFullDevice", "--steps 50 >/dev/full",
       "cannot write to standard output: No space left on device"},
      {"JsonOnAFullDevice", "--format json --steps 50 >/dev/full",
       "cannot write to standard output: No space left on device"},
      {"CsvOnAClosedOutput", "--steps 50 >&-",
       "cannot write to standard output: Bad file descriptor"},
      {"JsonOnAClosedOutput", "--format json --steps 50 >&-",
       "cannot write to standard output: Bad file descriptor"},
      // Stops at the first failed write rather than running all the steps.
      {"EndlessRunOnAFullDevice", "--steps 9000000000000000000 >/dev/full",
       "cannot write to standard output: No space left on device"},
      {"EndlessComparisonOnAClosedOutput",
       "--compare --mass 3 --mass 5 --steps 9000000000000000000 >&-",
       "cannot write to standard output: Bad file descriptor"},
      {"HelpOnAFullDevice", "--help >/dev/full",
       "cannot write to standard output: No space left on device"},
      {"HelpOnAClosedOutput", "--help >&-", "cannot write to standard output: Bad file descriptor"},
      {"PresetsOnAFullDevice", "--list-presets >/dev/full",
       "cannot write to standard output: No space left on device"},
      {"PresetsOnAClosedOutput", "--list-presets >&-",
       "cannot write to standard output: Bad file descriptor"},
  };
#if TRACE_CHARTS
  const std::vector<BrokenOutputCase> charts = {
      {"SvgOnAFullDevice", "--steps 50 --plot {dir}/full.svg >/dev/null",
       "cannot write '{dir}/full.svg': No space left on device"},
      {"PngOnAFullDevice", "--steps 50 --no-csv --plot {dir}/full.png",
       "cannot write '{dir}/full.png': No space left on device"},
      // The chart's file is opened before the rows: it must not take the closed output's place.
      {"CsvOnAClosedOutputBesideAChart", "--steps 50 --plot {dir}/chart.svg >&-",
       "cannot write to standard output: Bad file descriptor"},
  };
  cases.insert(cases.end(), charts.begin(), charts.end());
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Outputs, BrokenOutput, testing::ValuesIn(Cases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
