// Runs the buoyancy-trace program as a user would and checks what it prints.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "extended_hex.h"
#include "extended_literal.h"
#include "run_trace.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;
using buoyancy::ParseHexText;

using trace_test::Result;
using trace_test::RunTrace;

// Checks the CSV of buoyancy-trace against a second calculation of the same motion. Rows splits
// the output into cells with the header at index 0, so the state after step n is in row n + 1.
// Reference holds the state and is advanced in step with the rows: one Immersion, then the
// settling ticks once settling has begun. The remaining tests look at the plain number format, the
// replacement of out-of-range values and the help text.
std::vector<std::vector<std::string>> Rows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : trace_test::Lines(csv)) rows.push_back(trace_test::Cells(line));
  return rows;
}

const char* const Header =
    "step,time,density,radius,mass,volume,height,step_shift,velocity,time_step,settle_level,"
    "settling";

// The motion written out once more, formula by formula, to hold the tool to the last bit.
struct Reference {
  // The order d, r, m matters, since the test fills these three by position. The rest start at the
  // values expected in the step 0 row.
  Extended d, r, m, vol{}, h = Ext("0.1"), shift{}, v{}, dt = Extended(20) / Extended(1000),
                           level{6};
  bool settling = false;

  // With the defaults the volume is 0.01413, so this is 1000 * 0.01413 / 5 - 1 = 1.826 and the
  // ball is driven up. With mass 50 it is -0.7174 and the ball stays down.
  Extended Factor() const { return (d * vol) / m - Extended(1); }
  Extended Shift() const { return v * dt - (Factor() * Ext("9.8") * dt * dt) / Extended(2); }
  void Immersion() {
    vol = ((Extended(4) * Ext("3.14") / Extended(3) * r) * r) * r;
    // Applies the shift worked out in the previous step, so the height is still 0.1 after step 1.
    h = h + shift;
    // Has to use the old velocity, so it comes before v is updated.
    shift = Shift();
    v = Factor() * Ext("9.8") * dt + v;
    if (h > Extended(8)) {
      // Worked out again with the new velocity, but before the braking on the next line.
      shift = Shift();
      v = v - (((d * Extended(3)) * vol) / m - Extended(1)) * Ext("19.6") * dt;
    }
    if (h > Extended(9)) settling = true;
    // h != h is true for a NaN, which the first comparison would let through.
    if (h < Extended(0) || h != h) h = Extended(0);
  }
  void Settling() {
    if (h < level) h = level + shift;
    // Taken after the line above may have lifted h: from level 6, a shift of -0.05 gives 5.95,
    // still below, while 0.05 gives 6.05 and raises the level to 6.01.
    const bool below = h < level;
    if (below) shift = Shift();
    if (below) v = Factor() * Ext("9.8") * dt + v;
    if (!(h <= level)) level = level + Ext("0.01");
  }
};

// Two NaNs match whatever their payload, but +0 and -0 differ, which == would not notice.
bool SameBits(Extended a, Extended b) {
  if (a.IsNaN() && b.IsNaN()) return true;
  return a.Bits() == b.Bits();
}

struct ExactCase {
  const char* name;
  const char* arguments;
  const char* density;
  const char* radius;
  const char* mass;
  // Must repeat what the arguments say, or 2 when they leave --settling-per-step out.
  int settlingPerStep;
  int steps;
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

class ExactTrace : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactTrace, AgreesToTheLastBitWithTheFormulas) {
  const ExactCase& c = GetParam();
  const Result result =
      RunTrace(std::string("--exact --steps ") + std::to_string(c.steps) + " " + c.arguments);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = Rows(result.out);
  // The header and the step 0 state come on top of the steps: 700 steps give 702 lines.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.steps) + 2);

  Reference ref{Ext(c.density), Ext(c.radius), Ext(c.mass)};
  for (int step = 0; step <= c.steps; ++step) {
    if (step > 0) {
      ref.Immersion();
      if (ref.settling)
        for (int k = 0; k < c.settlingPerStep; ++k) ref.Settling();
    }
    const auto& row = rows[static_cast<std::size_t>(step) + 1];
    ASSERT_EQ(row.size(), 12u);
    ASSERT_EQ(row[0], std::to_string(step));
    // Time is a product, not a running sum, which would round differently.
    const Extended expected[] = {Extended(step) * ref.dt,
                                 ref.d,
                                 ref.r,
                                 ref.m,
                                 ref.vol,
                                 ref.h,
                                 ref.shift,
                                 ref.v,
                                 ref.dt,
                                 ref.level};
    for (std::size_t i = 0; i < 10; ++i) {
      const std::optional<Extended> printed = ParseHexText(row[i + 1]);
      ASSERT_TRUE(printed && SameBits(*printed, expected[i]))
          << "step " << step << " column " << i + 1 << ": " << row[i + 1];
    }
    ASSERT_EQ(row[11], ref.settling ? "1" : "0") << "step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ExactTrace,
    testing::Values(ExactCase{"Defaults", "", "1000", "0.15", "5", 2, 700},
                    ExactCase{"ThreeSettlingTicksCommaSeparator",
                              "--settling-per-step 3 --mass 3,7 --separator ,", "1000", "0.15",
                              "3.7", 3, 400},
                    ExactCase{"HalfMetreBallNoSettling", "--settling-per-step 0 --radius 0.5",
                              "1000", "0.5", "5", 0, 200},
                    ExactCase{"MercuryOneSettlingTick",
                              "--settling-per-step 1 --density 13593 --radius 0.33 --mass 1e2",
                              "13593", "0.33", "100", 1, 300},
                    ExactCase{"DenserThanTheLiquid", "--mass 50", "1000", "0.15", "50", 2, 100},
                    ExactCase{"NegativeRadiusThinLiquid", "--radius -0.4 --density 1E-3", "0.001",
                              "-0.4", "5", 2, 100}),
    [](const testing::TestParamInfo<ExactCase>& p) { return p.param.name; });

TEST(Trace, DefaultRunPrintsTheHeaderAndNumbersInTheProgramsOwnFormat) {
  const Result result = RunTrace("--steps 3");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const auto rows = Rows(result.out);
  ASSERT_EQ(rows.size(), 5u);
  std::string header;
  for (const auto& cell : rows[0]) header += (header.empty() ? "" : ",") + cell;
  EXPECT_EQ(header, Header);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"0", "0", "1000", "0.15", "5", "0", "0.1", "0", "0",
                                               "0.02", "6", "0"}));
  EXPECT_EQ(rows[2][0], "1");
  EXPECT_EQ(rows[2][1], "0.02");
  EXPECT_EQ(rows[4][1], "0.06");
}

TEST(Trace, RangeMessagesGoToStandardErrorAndTheRunUsesTheReplacements) {
  const Result result = RunTrace("--steps 1 --radius 0.9 --mass 0 --density -2");
  ASSERT_EQ(result.status, 0);
  // Bad ranges are reported in the order radius, mass, density, yet the status stays 0.
  EXPECT_EQ(result.err,
            "error, incorrect size, \r\n please insert new number <=0,5\n"
            "Mass cant be negative\n"
            "Cant be negative or equval 0\n");
  const auto rows = Rows(result.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][2], "1000");
  EXPECT_EQ(rows[1][3], "0.5");
  EXPECT_EQ(rows[1][4], "5");
}

TEST(Trace, HelpPrintsUsage) {
  const Result result = RunTrace("--help");
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("usage:"), std::string::npos);
  EXPECT_NE(result.out.find("--settling-per-step"), std::string::npos);
}

}  // namespace
