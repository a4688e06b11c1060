// What buoyancy-trace refuses: a bad argument ends the program with status 2, a reason on
// standard error and no rows. Separators have a table of their own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "run_trace.h"

namespace {

using trace_test::RunTrace;

// Gives buoyancy-trace command lines it must turn down and checks how it ends. A single test body
// serves two tables, one for arguments in general and one for separators, so a new refusal needs
// only a new row. RunTrace runs the row's arguments, then exit status, standard output and the
// start of standard error are compared. Rows built with ARGUMENT_REFUSED expect the program's name
// and the usage around the reason. Rows for unreadable numbers spell out the whole line, which has
// neither.
struct RefusalCase {
  // Becomes the last part of the test's name through the generator lambda, so it may hold only
  // letters, digits and underscores and must be unique within its table.
  const char* name;
  // Written as typed at a shell: single quotes keep an empty text or a space together as one
  // argument. Bytes outside ASCII are hex escapes, and such an escape takes in all hex digits that
  // follow it, so a byte followed by a letter from a to f would need the literal split in two.
  const char* arguments;
  // Only the beginning is compared, so the usage text can change without touching the tables. The
  // reason itself must match to the character, including the line break after it. Separators that
  // are not proper UTF-8 are expected as hex bytes, for example 2C FF for a comma followed by a
  // stray FF, while two whole characters are quoted as they are.
  const char* stderrStart;
};

// GoogleTest finds this overload by the argument's type and prints the short name in place of a
// dump of the struct's bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Empty because the cases need no shared setup: all that varies is in the parameter.
class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, ExitsWithStatusTwoAReasonAndNoRows) {
  // The row's arguments are the whole command line. No --steps 0 is added, so a row that was
  // wrongly accepted would go on to a normal run.
  const auto result = RunTrace(GetParam().arguments);
  // These are EXPECT checks, not ASSERT, so one failing row reports its status, its output and its
  // message together.
  EXPECT_EQ(result.status, 2);
  // Not even the CSV header may appear. This matters for CommaInACompareUnderPoint, where the
  // first run is valid and the second is not: the refusal has to come before the first run's rows
  // are written.
  EXPECT_EQ(result.out, "");
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix. It gives 0 on a match and npos otherwise, even if the reason turns up later in the
  // text.
  EXPECT_EQ(result.err.rfind(GetParam().stderrStart, 0), 0u) << result.err;
}

// A bad argument: the reason after the program's name, then the usage.
#define ARGUMENT_REFUSED(reason) TRACE_PROGRAM ": " reason "\nusage: "

// Some rows depend on how options combine. ValueOfASwitch expects the 5 to be reported as a stray
// argument, since --exact takes no value. ListsOfDifferentLengths gives two masses and three
// radii: the longest list sets 3 runs, and a list of 2 is neither 1 nor 3 long. The settling lists
// have two wordings, because 1,2 is turned down without --compare, while with it only the empty
// item in 1,,2 is at fault.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Refusal,
    testing::Values(
        // Texts the window would refuse.
        RefusalCase{"CommaUnderPoint", "--radius 0,15",
                    "'0,15' is not a valid floating point value.\n"},
        RefusalCase{"PointUnderComma", "--separator , --radius 0.15",
                    "'0.15' is not a valid floating point value.\n"},
        RefusalCase{"EmptyMass", "--mass ''", "'' is not a valid floating point value.\n"},
        // The option table.
        RefusalCase{"NegativeSteps", "--steps -1",
                    ARGUMENT_REFUSED("--steps needs a whole number of steps, not '-1'")},
        RefusalCase{"MissingValue", "--steps", ARGUMENT_REFUSED("--steps needs a value")},
        RefusalCase{"UnknownOption", "--frobnicate",
                    ARGUMENT_REFUSED("unknown argument '--frobnicate'")},
        RefusalCase{"ValueOfASwitch", "--exact 5", ARGUMENT_REFUSED("unknown argument '5'")},
        RefusalCase{"UnknownFormat", "--format xml",
                    ARGUMENT_REFUSED("--format needs csv or json, not 'xml'")},
        // Charts.
        RefusalCase{"NoCsvWithoutPlot", "--no-csv",
                    ARGUMENT_REFUSED("--no-csv needs --plot: there would be nothing to write")},
        RefusalCase{
            "PlotOfUnknownKind", "--plot chart.pdf",
            ARGUMENT_REFUSED("--plot needs a file name ending in .png or .svg, not 'chart.pdf'")},
        RefusalCase{"PlotWithoutFile", "--plot", ARGUMENT_REFUSED("--plot needs a value")},
        // Presets: names as listed, letter case included.
        RefusalCase{"UnknownLiquid", "--liquid milk",
                    ARGUMENT_REFUSED("unknown liquid 'milk'; one of: water, seawater, oil, "
                                     "gasoline, honey, mercury")},
        RefusalCase{"UnknownBall", "--ball gold",
                    ARGUMENT_REFUSED("unknown ball material 'gold'; one of: wood, ice, "
                                     "styrofoam, aluminium, steel")},
        RefusalCase{"LiquidWithoutName", "--liquid", ARGUMENT_REFUSED("--liquid needs a value")},
        RefusalCase{"BallInOtherCase", "--ball Steel",
                    ARGUMENT_REFUSED("unknown ball material 'Steel'; one of: wood, ice, "
                                     "styrofoam, aluminium, steel")},
        // Comparisons.
        RefusalCase{"ListsOfDifferentLengths",
                    "--compare --mass 1 --mass 2 --radius 0.1 --radius 0.2 --radius 0.3",
                    ARGUMENT_REFUSED("--compare makes 3 runs, but --mass is given 2 times; give "
                                     "it once or 3 times")},
        RefusalCase{"EmptyListItem", "--compare --settling-per-step 1,,2",
                    ARGUMENT_REFUSED("--settling-per-step needs whole numbers up to 1000000, "
                                     "separated by commas, not '1,,2'")},
        RefusalCase{
            "ListWithoutCompare", "--settling-per-step 1,2",
            ARGUMENT_REFUSED("--settling-per-step needs a whole number up to 1000000, not '1,2'")},
        // A decimal comma is never a list separator: the second run's text is refused.
        RefusalCase{"CommaInACompareUnderPoint", "--compare --mass 2 --mass 0,5",
                    "run 2: '0,5' is not a valid floating point value.\n"}),
    [](const auto& p) { return std::string(p.param.name); });

// The separator is one character in UTF-8, written into the JSON as it is, and none the number
// texts already give a meaning: with 'e', "5e1" would read as 5.1.
INSTANTIATE_TEST_SUITE_P(
    Separators, Refusal,
    testing::Values(
        RefusalCase{"Empty", "--separator ''",
                    ARGUMENT_REFUSED("--separator needs one character, not ''")},
        RefusalCase{"TwoLetters", "--separator ab",
                    ARGUMENT_REFUSED("--separator needs one character, not 'ab'")},
        RefusalCase{"TwoArabicSeparators", "--separator '\xD9\xAB\xD9\xAB'",
                    ARGUMENT_REFUSED("--separator needs one character, not '\xD9\xAB\xD9\xAB'")},
        RefusalCase{"OverlongNul", "--separator '\xC0\x80'",
                    ARGUMENT_REFUSED("--separator needs one character in UTF-8, not the bytes "
                                     "C0 80: an overlong encoding")},
        RefusalCase{"OverlongPoint", "--separator '\xE0\x80\xAE'",
                    ARGUMENT_REFUSED("--separator needs one character in UTF-8, not the bytes "
                                     "E0 80 AE: an overlong encoding")},
        RefusalCase{"Surrogate", "--separator '\xED\xA0\x80'",
                    ARGUMENT_REFUSED("--separator needs one character in UTF-8, not the bytes "
                                     "ED A0 80: a UTF-16 surrogate")},
        RefusalCase{"FarPastTheLastCharacter", "--separator '\xF7\xBF\xBF\xBF'",
                    ARGUMENT_REFUSED("--separator needs one character in UTF-8, not the bytes "
                                     "F7 BF BF BF: past U+10FFFF")},
        RefusalCase{"JustPastTheLastCharacter", "--separator '\xF4\x90\x80\x80'",
                    ARGUMENT_REFUSED("--separator needs one character in UTF-8, not the bytes "
                                     "F4 90 80 80: past U+10FFFF")},
        RefusalCase{"LoneContinuationByte", "--separator '\x80'",
                    ARGUMENT_REFUSED("--separator needs one character in UTF-8, not the bytes "
                                     "80: a malformed sequence")},
        RefusalCase{"CutShort", "--separator '\xE2\x82'",
                    ARGUMENT_REFUSED("--separator needs one character in UTF-8, not the bytes "
                                     "E2 82: a malformed sequence")},
        RefusalCase{"CharacterThenStrayByte", "--separator ',\xFF'",
                    ARGUMENT_REFUSED("--separator needs one character in UTF-8, not the bytes "
                                     "2C FF: a malformed sequence")},
        RefusalCase{"SmallExponentMark", "--separator e --mass 5e1",
                    ARGUMENT_REFUSED("--separator cannot be 'e': it marks the exponent")},
        RefusalCase{"CapitalExponentMark", "--separator E",
                    ARGUMENT_REFUSED("--separator cannot be 'E': it marks the exponent")},
        RefusalCase{"Minus", "--separator -",
                    ARGUMENT_REFUSED("--separator cannot be '-': it is a sign")},
        RefusalCase{"Plus", "--separator +",
                    ARGUMENT_REFUSED("--separator cannot be '+': it is a sign")},
        RefusalCase{"Zero", "--separator 0",
                    ARGUMENT_REFUSED("--separator cannot be '0': it is a digit")},
        RefusalCase{"Nine", "--separator 9",
                    ARGUMENT_REFUSED("--separator cannot be '9': it is a digit")},
        RefusalCase{"Space", "--separator ' '",
                    ARGUMENT_REFUSED("--separator cannot be ' ': spaces around a number are "
                                     "skipped")}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
