#include "parameter_entry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "extended_literal.h"
#include "number_text.h"
#include "simulation_fixture.h"

namespace buoyancy {
namespace {

// These words are part of the recorded events, so the "write radius ..." lines of the cases depend
// on them. The "?" after the switch is reached only by a value outside the enumerators named here.
const char* FieldName(ParameterField field) {
  switch (field) {
    case ParameterField::Density:
      return "density";
    case ParameterField::Radius:
      return "radius";
    case ParameterField::Mass:
      return "mass";
  }
  return "?";
}

// A window stand-in that records, in order, every message and every field write, and what the
// simulation held while each message was open.
class RecordingForm final : public ParameterForm {
 public:
  // Keeps a reference to state, not a copy, so later snapshots see what EnterParameters has
  // changed; the state must outlive the form. The texts are stored as density, radius, mass, the
  // order Index expects.
  RecordingForm(const SimulationState& state, std::string density, std::string radius,
                std::string mass)
      : state_(state), texts_{std::move(density), std::move(radius), std::move(mass)} {}

  std::string FieldText(ParameterField field) override { return texts_[Index(field)]; }
  void SetFieldText(ParameterField field, const std::string& text) override {
    Events.push_back(std::string("write ") + FieldName(field) + " " + text);
    texts_[Index(field)] = text;
  }
  // Copies the simulation at the moment of the message; without the copy, a value stored too early
  // could not be told from one stored at the end.
  void ShowMessage(const EntryMessage& message) override {
    Events.push_back("message " + message.Text());
    SeenWhileOpen.push_back(state_);
  }
  void ShowConversionError(const EntryMessage& message) override {
    Events.push_back("error " + message.Text());
  }
  std::string Text(ParameterField field) const { return texts_[Index(field)]; }

  std::vector<std::string> Events;
  std::vector<SimulationState> SeenWhileOpen;

 private:
  // Uses the enumerator's value as subscript, so Density, Radius and Mass must be 0, 1 and 2.
  static int Index(ParameterField field) { return static_cast<int>(field); }
  const SimulationState& state_;
  std::string texts_[3];
};

// The Arabic decimal separator U+066B, two bytes in UTF-8.
const std::string Arabic = "\xD9\xAB";

// Three typed texts with the separator in force, the exact event list they must cause, and the
// parameters that must be stored afterwards. For a text out of range the stored value is the
// replacement, so it differs from what was typed.
struct GoCase {
  const char* name;
  std::string separator;
  std::string density;
  std::string radius;
  std::string mass;
  std::vector<std::string> events;
  Extended storedDensity;
  Extended storedRadius;
  Extended storedMass;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name; otherwise it
// would dump the struct's raw bytes.
void PrintTo(const GoCase& c, std::ostream* os) { *os << c.name; }

// The prefix must match the one RecordingForm::ShowMessage puts before the text.
const std::string Radius = std::string("message ") + RadiusMessage;
const std::string Mass = std::string("message ") + MassMessage;
const std::string Density = std::string("message ") + DensityMessage;

class GoButton : public testing::TestWithParam<GoCase> {};

// The starting values 1, 0.1 and 2 are expected by none of the cases, so a parameter that was not
// stored shows up as a failure.
TEST_P(GoButton, ChecksRadiusMassDensityInTurnAndWritesEachFieldBack) {
  const GoCase& c = GetParam();
  // a previous run's parameters
  SimulationState state = StateWith(Extended(1), Ext("0.1"), Extended(2));
  RecordingForm form(state, c.density, c.radius, c.mass);
  StepTimerFlags timers;

  EnterParameters(state, form, timers, c.separator);

  // Compares the whole vector, so an extra, missing or reordered message or write fails too.
  EXPECT_EQ(form.Events, c.events);
  EXPECT_EQ(state.LiquidDensity, c.storedDensity);
  EXPECT_EQ(state.BallRadius, c.storedRadius);
  EXPECT_EQ(state.BallMass, c.storedMass);
  EXPECT_TRUE(timers.Immersing);
  EXPECT_FALSE(timers.Settling);
  // While a message is open the steps go on with the parameters of the previous run.
  for (const SimulationState& seen : form.SeenWhileOpen) {
    EXPECT_EQ(seen.LiquidDensity, Extended(1));
    EXPECT_EQ(seen.BallRadius, Ext("0.1"));
    EXPECT_EQ(seen.BallMass, Extended(2));
  }
}

const Extended Density1000(1000);
const Extended Mass5(5);

// Radius has an upper bound only: 0,5 passes, 0,7 becomes 0,5 and -0,2 is kept. A mass of 0 or
// below becomes 5, a density of 0 or below 1000. In AllThreeOutOfRange, density 0, radius 2 and
// mass -5 give three pairs of message and write, radius first, and store 1000, 0.5 and 5. The
// write-back formats the number rather than echoing the text, so 007,50 returns as 7,5 and 1E3 as
// 1000. A lone separator counts as zero, which the radius accepts and the other two do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoButton,
    testing::Values(
        GoCase{"DefaultsUnderComma",
               ",",
               "1000",
               "0,15",
               "5",
               {"write radius 0,15", "write mass 5", "write density 1000"},
               Density1000,
               Ext("0.15"),
               Mass5},
        GoCase{"DefaultsUnderPoint",
               ".",
               "1000",
               "0.15",
               "5",
               {"write radius 0.15", "write mass 5", "write density 1000"},
               Density1000,
               Ext("0.15"),
               Mass5},
        GoCase{"DefaultsUnderArabicSeparator",
               Arabic,
               "1000",
               "0" + Arabic + "15",
               "5",
               {"write radius 0" + Arabic + "15", "write mass 5", "write density 1000"},
               Density1000,
               Ext("0.15"),
               Mass5},
        GoCase{"RadiusTooLarge",
               ",",
               "1000",
               "0,7",
               "5",
               {Radius, "write radius 0,5", "write mass 5", "write density 1000"},
               Density1000,
               Ext("0.5"),
               Mass5},
        GoCase{"RadiusHalfAccepted",
               ",",
               "1000",
               "0,5",
               "5",
               {"write radius 0,5", "write mass 5", "write density 1000"},
               Density1000,
               Ext("0.5"),
               Mass5},
        GoCase{"NegativeRadiusAccepted",
               ",",
               "1000",
               "-0,2",
               "5",
               {"write radius -0,2", "write mass 5", "write density 1000"},
               Density1000,
               Ext("-0.2"),
               Mass5},
        GoCase{"LoneSeparatorRadiusIsZero",
               ",",
               "1000",
               ",",
               "5",
               {"write radius 0", "write mass 5", "write density 1000"},
               Density1000,
               Extended(0),
               Mass5},
        GoCase{"NegativeZeroRadiusWrittenAsZero",
               ",",
               "1000",
               "-0",
               "5",
               {"write radius 0", "write mass 5", "write density 1000"},
               Density1000,
               Extended(0),
               Mass5},
        GoCase{"RadiusBelowTheSubnormalsIsZero",
               ",",
               "1000",
               "1E-4999",
               "5",
               {"write radius 0", "write mass 5", "write density 1000"},
               Density1000,
               Extended(0),
               Mass5},
        GoCase{"MegabyteOfZerosRadius",
               ",",
               "1000",
               std::string(1000000, '0'),
               "5",
               {"write radius 0", "write mass 5", "write density 1000"},
               Density1000,
               Extended(0),
               Mass5},
        GoCase{"MegabyteOfFractionZerosRadius",
               ",",
               "1000",
               "0," + std::string(1000000, '0') + "7",
               "5",
               {"write radius 0", "write mass 5", "write density 1000"},
               Density1000,
               Extended(0),
               Mass5},
        GoCase{"ZeroMass",
               ",",
               "1000",
               "0,15",
               "0",
               {"write radius 0,15", Mass, "write mass 5", "write density 1000"},
               Density1000,
               Ext("0.15"),
               Mass5},
        GoCase{"LoneSeparatorMass",
               ",",
               "1000",
               "0,15",
               ",",
               {"write radius 0,15", Mass, "write mass 5", "write density 1000"},
               Density1000,
               Ext("0.15"),
               Mass5},
        GoCase{"LoneArabicSeparatorDensity",
               Arabic,
               Arabic,
               "0" + Arabic + "15",
               "5",
               {"write radius 0" + Arabic + "15", "write mass 5", Density, "write density 1000"},
               Density1000,
               Ext("0.15"),
               Mass5},
        GoCase{"NegativeDensity",
               ",",
               "-1",
               "0,15",
               "5",
               {"write radius 0,15", "write mass 5", Density, "write density 1000"},
               Density1000,
               Ext("0.15"),
               Mass5},
        GoCase{"AllThreeOutOfRange",
               ".",
               "0",
               "2",
               "-5",
               {Radius, "write radius 0.5", Mass, "write mass 5", Density, "write density 1000"},
               Density1000,
               Ext("0.5"),
               Mass5},
        GoCase{"HugeDensityWrittenInScientificForm",
               ",",
               "1E4931",
               "0,15",
               "5",
               {"write radius 0,15", "write mass 5", "write density 1E4931"},
               Extended::FromBits(0x7FFB, 0xAC23C22116CBF8A4),
               Ext("0.15"),
               Mass5},
        GoCase{"WriteBackNormalises",
               ",",
               "1E3",
               "0,1500",
               "007,50",
               {"write radius 0,15", "write mass 7,5", "write density 1000"},
               Density1000,
               Ext("0.15"),
               Ext("7.5")}),
    [](const testing::TestParamInfo<GoCase>& p) { return p.param.name; });

// The counterpart of GoCase for texts that cannot be converted: no events or stored values are
// listed, since the sole event is the error built from refused and the rest must stay as it was.
struct RefusedCase {
  const char* name;
  std::string separator;
  std::string density;
  std::string radius;
  std::string mass;
  std::string refused;  // the text the error shows
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class GoButtonRefusal : public testing::TestWithParam<RefusedCase> {};

TEST_P(GoButtonRefusal, ShowsTheFirstRefusedTextAndChangesNothing) {
  const RefusedCase& c = GetParam();
  SimulationState state = StateWith(Extended(1), Ext("0.1"), Extended(2));
  RecordingForm form(state, c.density, c.radius, c.mass);
  StepTimerFlags timers;

  EnterParameters(state, form, timers, c.separator);

  // The one-element vector also rules out range messages and write-backs before the error.
  EXPECT_EQ(form.Events, std::vector<std::string>{"error '" + c.refused +
                                                  "' is not a valid floating point value."});
  EXPECT_EQ(state.LiquidDensity, Extended(1));
  EXPECT_EQ(state.BallRadius, Ext("0.1"));
  EXPECT_EQ(state.BallMass, Extended(2));
  EXPECT_FALSE(timers.Immersing);
  EXPECT_EQ(form.Text(ParameterField::Density), c.density);
  EXPECT_EQ(form.Text(ParameterField::Radius), c.radius);
  EXPECT_EQ(form.Text(ParameterField::Mass), c.mass);
}

// Each refused text is the radius, after a good density and before a bad mass, unless the
// case says otherwise: the first refused field is the one shown.
RefusedCase RefusedRadius(const char* name, std::string separator, std::string radius) {
  // The radius is used twice, as the field's text and as the text the error must quote, so it is
  // copied rather than moved. The mass "x" would be refused as well, which shows that the radius
  // is converted before the mass.
  return RefusedCase{name, std::move(separator), "1000", radius, "x", radius};
}

// About 10^1000000, far beyond the largest extended value near 1.19E4932, so it is refused while a
// million zeros are accepted.
const std::string MegabyteOfNines(1000000, '9');

// Some literals are split because a hexadecimal escape would swallow the digits after it: "\x8C"
// joined to "15" would read as one escape. The NUL case likewise separates "\0" from "5" and
// passes the length 5, since a constructor without it would stop at the NUL. The last two cases
// show the order: an empty mass is reported though radius 9 is too large, so conversion comes
// before range checks, and density " 1 000" is reported ahead of the bad radius and mass.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoButtonRefusal,
    testing::Values(RefusedRadius("CommaUnderPoint", ".", "0,15"),
                    RefusedRadius("PointUnderComma", ",", "0.15"),
                    RefusedRadius("PointUnderArabicSeparator", Arabic, "0.15"),
                    RefusedRadius("CommaUnderArabicSeparator", Arabic, "0,15"),
                    RefusedRadius("ArabicSeparatorUnderComma", ",", "0" + Arabic + "15"),
                    RefusedRadius("ArabicIndicDigits", Arabic,
                                  "\xD9\xA0" + Arabic + "\xD9\xA1\xD9\xA5"),
                    RefusedRadius("FullwidthDigits", ",", "\xEF\xBC\x90,\xEF\xBC\x91\xEF\xBC\x95"),
                    RefusedRadius("FullwidthComma", ",",
                                  "0\xEF\xBC\x8C"
                                  "15"),
                    RefusedRadius("CyrillicO", ",", "\xD0\x9E,15"),
                    RefusedRadius("CyrillicE", ",", "1\xD0\x95-1"),
                    RefusedRadius("Tab", ",", "\t0,15"),
                    RefusedRadius("ControlCharacter", ",", "0,1\x05"),
                    RefusedRadius("CarriageReturn", ",", "0,15\r\n"),
                    // The message shows the whole text, past the NUL too.
                    RefusedRadius("NulCharacter", ",",
                                  std::string("0,1\0"
                                              "5",
                                              5)),
                    RefusedRadius("TenThousandSigns", ",", std::string(10000, '-') + "1"),
                    RefusedRadius("ExponentOverflows", ",", "1E4999"),
                    RefusedRadius("ExponentTooLarge", ",", "1E5000"),
                    RefusedRadius("MegabyteOfDigitsOverflows", ",", MegabyteOfNines),
                    RefusedCase{"EmptyMassEvenWithABadRadius", ",", "1000", "9", "", ""},
                    RefusedCase{"DensityFirst", ",", " 1 000", "x", "y", " 1 000"}),
    [](const testing::TestParamInfo<RefusedCase>& p) { return p.param.name; });

TEST(GoButtonDuringARun, ReplacesTheParametersAndLeavesTheMotionAndTimersRunning) {
  // Aggregate initialisation assigns by the declaration order of SimulationState; inserting or
  // moving a field there shifts these values.
  SimulationState state{Extended(1000), Ext("0.15"), Extended(5), Ext("0.014"), Ext("8.5"),
                        Ext("0.02"),    Ext("-1.5"), Ext("0.02"), Ext("7.2")};
  const SimulationState before = state;
  RecordingForm form(state, "920", "0,1", "3");
  StepTimerFlags timers;
  timers.Immersing = true;
  timers.Settling = true;

  EnterParameters(state, form, timers, ",");

  EXPECT_EQ(state.LiquidDensity, Extended(920));
  EXPECT_EQ(state.BallRadius, Ext("0.1"));
  EXPECT_EQ(state.BallMass, Extended(3));
  EXPECT_EQ(state.BallHeight, before.BallHeight);
  EXPECT_EQ(state.Velocity, before.Velocity);
  EXPECT_EQ(state.StepShift, before.StepShift);
  EXPECT_EQ(state.SettleLevel, before.SettleLevel);
  // The volume is still the one from before the new radius; the next immersion step recomputes it.
  EXPECT_EQ(state.BallVolume, before.BallVolume);
  EXPECT_TRUE(timers.Immersing);
  EXPECT_TRUE(timers.Settling);
}

// A message's own words are what buoyancy-trace prints: the range messages as they are, the
// refused text put in once, whatever it holds (a "%1" of its own, a NUL).
TEST(EntryMessageTest, TextIsTheSourceWithTheRefusedTextPutInOnce) {
  const struct {
    EntryMessage message;
    std::string text;
  } cases[] = {
      {{RadiusMessage, {}}, "error, incorrect size, \r\n please insert new number <=0,5"},
      {{MassMessage, {}}, "Mass cant be negative"},
      {{ConversionMessage, "abc"}, "'abc' is not a valid floating point value."},
      {{ConversionMessage, "%1%1"}, "'%1%1' is not a valid floating point value."},
      {{ConversionMessage, std::string("5") + '\0' + "x"},
       std::string("'5") + '\0' + "x' is not a valid floating point value."},
      {{ConversionMessage, ""}, "'' is not a valid floating point value."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.message.Text(), c.text);
    if (c.message.Source == ConversionMessage) {
      // ConversionError must word the text exactly as the message does. Message() is compared
      // instead of what(), because a C string would end at the NUL in one of the cases.
      EXPECT_EQ(c.message.Text(), ConversionError(c.message.Argument).Message());
    }
  }
}

}  // namespace
}  // namespace buoyancy
