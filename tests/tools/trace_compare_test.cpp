// --compare: one run per parameter set, each exactly the run it would be on its own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_trace.h"

namespace {

using trace_test::Lines;
using trace_test::RunTrace;

// A command line for --compare and the separate command lines it should equal, in run order. The
// length of `single` is the number of runs expected.
struct CompareCase {
  const char* name;
  const char* compared;
  std::vector<const char*> single;  // the same runs, one at a time
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages.
void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }

class Compare : public testing::TestWithParam<CompareCase> {};

// Builds the expected text from separate runs and compares it whole, so a missing, extra or
// reordered row fails as surely as a wrong value. Both sides use the same --exact and --steps.
TEST_P(Compare, EachRunIsTheSingleRunWithItsNumberInFront) {
  const CompareCase& c = GetParam();
  const auto compared = RunTrace(std::string("--exact --steps 400 --compare ") + c.compared);
  ASSERT_EQ(compared.status, 0) << compared.err;
  std::string expected;
  std::string expectedErr;
  for (std::size_t run = 0; run < c.single.size(); ++run) {
    const auto single = RunTrace(std::string("--exact --steps 400 ") + c.single[run]);
    ASSERT_EQ(single.status, 0) << single.err;
    const auto lines = Lines(single.out);
    // The header appears once, from the first run, with a "run" column added. at() throws on empty
    // output, which fails the test.
    if (run == 0) expected += "run," + lines.at(0) + "\n";
    // Starts at 1 to pass over each single run's own header. Runs count from 1, so a row of the
    // second gets "2," in front; the newline Lines removed is put back.
    for (std::size_t i = 1; i < lines.size(); ++i)
      expected += std::to_string(run + 1) + "," + lines[i] + "\n";
    // Each case has at most one message per run.
    if (!single.err.empty()) expectedErr += "run " + std::to_string(run + 1) + ": " + single.err;
  }
  EXPECT_EQ(compared.out, expected);
  EXPECT_EQ(compared.err, expectedErr);
}

// Repeated options pair up by position: two liquids and two balls make two runs, not four. An
// option given once, such as --radius 0.2 beside three settling counts, holds for every run.
INSTANTIATE_TEST_SUITE_P(
    Sets, Compare,
    testing::Values(
        CompareCase{
            "RepeatedMass", "--mass 3 --mass 5 --mass 8", {"--mass 3", "--mass 5", "--mass 8"}},
        CompareCase{"SettlingList",
                    "--settling-per-step 1,2,3 --radius 0.2",
                    {"--settling-per-step 1 --radius 0.2", "--settling-per-step 2 --radius 0.2",
                     "--settling-per-step 3 --radius 0.2"}},
        // Decimal commas are never list separators.
        CompareCase{
            "CommaDecimals",
            "--separator , --mass 3,5 --mass 4,25 --radius 0,2",
            {"--separator , --mass 3,5 --radius 0,2", "--separator , --mass 4,25 --radius 0,2"}},
        CompareCase{"PairedPresets",
                    "--liquid water --liquid mercury --ball wood --ball steel",
                    {"--liquid water --ball wood", "--liquid mercury --ball steel"}},
        CompareCase{"MessagesPerRun",
                    "--mass 0 --mass 4 --mass 2 --density 1 --density -3 --density 1",
                    {"--mass 0 --density 1", "--mass 4 --density -3", "--mass 2 --density 1"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
