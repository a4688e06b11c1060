// Liquid and ball presets: the documented densities, and explicit numbers winning over them.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "extended_hex.h"
#include "extended_literal.h"
#include "run_trace.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;
using buoyancy::ParseHexText;

using trace_test::Cells;
using trace_test::Lines;
using trace_test::RunTrace;

// Runs buoyancy-trace with preset names on the command line and reads the chosen numbers back from
// its CSV. RunTrace supplies status, output and error text, Row picks one state out of the output,
// and a Column says which cell to compare, so the enum values must follow the order of the CSV
// header. Three parameterised tests cover liquids, ball materials and numbers given beside a
// preset. A last test searches the preset listing for the same names and densities.
enum Column { Density = 2, Radius = 3, Mass = 4, Volume = 5 };

// The CSV cells of row `row` (0 = the state after Go!).
std::vector<std::string> Row(const trace_test::Result& result, std::size_t row) {
  const auto lines = Lines(result.out);
  return row + 1 < lines.size() ? Cells(lines[row + 1]) : std::vector<std::string>{};
}

struct LiquidCase {
  // Serves twice, as the word after --liquid and as the suffix of the test's name, which
  // GoogleTest wants unique and free of spaces.
  const char* name;
  const char* density;
};

void PrintTo(const LiquidCase& c, std::ostream* os) { *os << c.name; }

class LiquidPreset : public testing::TestWithParam<LiquidCase> {};

TEST_P(LiquidPreset, GivesTheDocumentedDensity) {
  const auto result = RunTrace(std::string("--steps 0 --liquid ") + GetParam().name);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Row(result, 0)[Density], GetParam().density);
}

INSTANTIATE_TEST_SUITE_P(Liquids, LiquidPreset,
                         testing::Values(LiquidCase{"water", "1000"},
                                         LiquidCase{"seawater", "1029"}, LiquidCase{"oil", "920"},
                                         LiquidCase{"gasoline", "680"}, LiquidCase{"honey", "1440"},
                                         LiquidCase{"mercury", "13593"}),
                         [](const auto& p) { return std::string(p.param.name); });

struct BallCase {
  const char* name;
  int density;
  const char* radius;  // the radius the run uses, as a decimal
  // Empty for wood, which runs with the default radius. Aluminium types 0,3 under a comma
  // separator, while its radius field keeps the point that Ext is given.
  const char* radiusArguments;
};

void PrintTo(const BallCase& c, std::ostream* os) { *os << c.name; }

class BallPreset : public testing::TestWithParam<BallCase> {};

// The mass is the material's density times the volume the immersion step computes, to the bit.
TEST_P(BallPreset, MassIsTheMaterialDensityTimesTheBallVolume) {
  const BallCase& c = GetParam();
  const auto result =
      RunTrace(std::string("--exact --steps 1 --ball ") + c.name + " " + c.radiusArguments);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const auto row = Row(result, 1);
  // Must come before row[Mass] is read, because Row returns no cells when the line is missing.
  ASSERT_EQ(row.size(), 12u);
  // 4/3 x 3.14 x r^3, multiplied left to right in extended precision.
  const Extended r = Ext(c.radius);
  // Each product is rounded, so another grouping, such as computing r * r * r first, could change
  // the last bit and fail the exact comparison below.
  const Extended volume = ((Extended(4) * Ext("3.14") / Extended(3) * r) * r) * r;
  const std::optional<Extended> mass = ParseHexText(row[Mass]);
  ASSERT_TRUE(mass) << row[Mass];
  EXPECT_EQ(*mass, Extended(c.density) * volume) << row[Mass];
}

INSTANTIATE_TEST_SUITE_P(
    Balls, BallPreset,
    testing::Values(BallCase{"wood", 400, "0.15", ""},
                    BallCase{"ice", 919, "0.05", "--radius 0.05"},
                    BallCase{"styrofoam", 150, "0.5", "--radius 0.5"},
                    BallCase{"aluminium", 2700, "0.3", "--radius 0,3 --separator ,"},
                    BallCase{"steel", 7850, "0.123456789", "--radius 0.123456789"}),
    [](const auto& p) { return std::string(p.param.name); });

struct OverrideCase {
  const char* name;
  const char* arguments;
  Column column;
  const char* expected;
};

void PrintTo(const OverrideCase& c, std::ostream* os) { *os << c.name; }

class ExplicitNumber : public testing::TestWithParam<OverrideCase> {};

TEST_P(ExplicitNumber, WinsOverThePreset) {
  const auto result = RunTrace(std::string("--steps 0 ") + GetParam().arguments);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Row(result, 0)[GetParam().column], GetParam().expected);
}

// The two density cases swap the order of the options and expect 900 both times, so the last one
// given does not simply win. BallKeepsLiquid has no explicit number: it checks that a ball
// material leaves mercury's 13593 in place.
INSTANTIATE_TEST_SUITE_P(
    Overrides, ExplicitNumber,
    testing::Values(
        OverrideCase{"DensityAfterLiquid", "--liquid honey --density 900", Density, "900"},
        OverrideCase{"DensityBeforeLiquid", "--density 900 --liquid honey", Density, "900"},
        OverrideCase{"MassOverBall", "--ball steel --mass 2", Mass, "2"},
        OverrideCase{"BallKeepsLiquid", "--ball steel --liquid mercury", Density, "13593"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Presets, ListingNamesEveryPresetWithItsDensity) {
  const auto result = RunTrace("--list-presets");
  ASSERT_EQ(result.status, 0);
  for (const char* entry :
       {"water 1000", "seawater 1029", "oil 920", "gasoline 680", "honey 1440", "mercury 13593",
        "wood 400", "ice 919", "styrofoam 150", "aluminium 2700", "steel 7850"}) {
    std::string name(entry);
    const std::string density = name.substr(name.find(' ') + 1);
    // Shortens the entry to its name, so the density has to be copied out first.
    name.resize(name.find(' '));
    bool listed = false;
    for (const auto& line : Lines(result.out)) {
      // The spaces on both sides keep "water" from being found inside "seawater".
      const auto at = line.find(" " + name + " ");
      listed = listed || (at != std::string::npos && line.size() >= density.size() &&
                          line.compare(line.size() - density.size(), density.size(), density) == 0);
    }
    EXPECT_TRUE(listed) << entry << " in\n" << result.out;
  }
}

}  // namespace
