#include "parameter_entry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "extended_literal.h"

namespace buoyancy {
namespace {

const char* FieldName(ParameterField field) {
  switch (field) {
    case ParameterField::Density: return "density";
    case ParameterField::Radius: return "radius";
    case ParameterField::Mass: return "mass";
  }
  return "?";
}

// A window stand-in that records, in order, every message and every field write, and what the
// simulation held while each message was open.
class RecordingForm final : public ParameterForm {
 public:
  RecordingForm(const SimulationState& state, std::string density, std::string radius,
                std::string mass)
      : state_(state), texts_{std::move(density), std::move(radius), std::move(mass)} {}

  std::string FieldText(ParameterField field) override { return texts_[Index(field)]; }
  void SetFieldText(ParameterField field, const std::string& text) override {
    Events.push_back(std::string("write ") + FieldName(field) + " " + text);
    texts_[Index(field)] = text;
  }
  void ShowMessage(const std::string& message) override {
    Events.push_back("message " + message);
    SeenWhileOpen.push_back(state_);
  }
  void ShowConversionError(const std::string& message) override {
    Events.push_back("error " + message);
  }
  std::string Text(ParameterField field) const { return texts_[Index(field)]; }

  std::vector<std::string> Events;
  std::vector<SimulationState> SeenWhileOpen;

 private:
  static int Index(ParameterField field) { return static_cast<int>(field); }
  const SimulationState& state_;
  std::string texts_[3];
};

// An expected value: a whole number or a decimal text.
struct Expected {
  Expected(int whole) : Value(whole) {}
  Expected(const char* decimal) : Value(Ext(decimal)) {}
  Extended Value;
};

struct GoCase {
  const char* name;
  const char* separator;
  const char* density;
  const char* radius;
  const char* mass;
  std::vector<std::string> events;
  Expected storedDensity;
  Expected storedRadius;
  Expected storedMass;
};

void PrintTo(const GoCase& c, std::ostream* os) { *os << c.name; }

const std::string Radius = std::string("message ") + RadiusMessage;
const std::string Mass = std::string("message ") + MassMessage;
const std::string Density = std::string("message ") + DensityMessage;

class GoButton : public testing::TestWithParam<GoCase> {};

TEST_P(GoButton, ChecksRadiusMassDensityInTurnAndWritesEachFieldBack) {
  const GoCase& c = GetParam();
  SimulationState state;
  InitializeSimulation(state);
  state.LiquidDensity = Extended(1);  // a previous run's parameters
  state.BallRadius = Ext("0.1");
  state.BallMass = Extended(2);
  RecordingForm form(state, c.density, c.radius, c.mass);
  StepTimerFlags timers;

  EnterParameters(state, form, timers, c.separator);

  EXPECT_EQ(form.Events, c.events);
  EXPECT_EQ(state.LiquidDensity, c.storedDensity.Value);
  EXPECT_EQ(state.BallRadius, c.storedRadius.Value);
  EXPECT_EQ(state.BallMass, c.storedMass.Value);
  EXPECT_TRUE(timers.Immersing);
  EXPECT_FALSE(timers.Settling);
  // While a message is open the steps go on with the parameters of the previous run.
  for (const SimulationState& seen : form.SeenWhileOpen) {
    EXPECT_EQ(seen.LiquidDensity, Ext("1.0"));
    EXPECT_EQ(seen.BallRadius, Ext("0.1"));
    EXPECT_EQ(seen.BallMass, Ext("2.0"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoButton,
    testing::Values(
        GoCase{"DefaultsUnderComma", ",", "1000", "0,15", "5",
               {"write radius 0,15", "write mass 5", "write density 1000"}, 1000, "0.15", 5},
        GoCase{"DefaultsUnderPoint", ".", "1000", "0.15", "5",
               {"write radius 0.15", "write mass 5", "write density 1000"}, 1000, "0.15", 5},
        GoCase{"RadiusTooLarge", ",", "1000", "0,7", "5",
               {Radius, "write radius 0,5", "write mass 5", "write density 1000"}, 1000, "0.5",
               5},
        GoCase{"RadiusHalfAccepted", ",", "1000", "0,5", "5",
               {"write radius 0,5", "write mass 5", "write density 1000"}, 1000, "0.5", 5},
        GoCase{"NegativeRadiusAccepted", ",", "1000", "-0,2", "5",
               {"write radius -0,2", "write mass 5", "write density 1000"}, 1000, "-0.2", 5},
        GoCase{"LoneSeparatorRadiusIsZero", ",", "1000", ",", "5",
               {"write radius 0", "write mass 5", "write density 1000"}, 1000, 0, 5},
        GoCase{"ZeroMass", ",", "1000", "0,15", "0",
               {"write radius 0,15", Mass, "write mass 5", "write density 1000"}, 1000, "0.15",
               5},
        GoCase{"LoneSeparatorMass", ",", "1000", "0,15", ",",
               {"write radius 0,15", Mass, "write mass 5", "write density 1000"}, 1000, "0.15",
               5},
        GoCase{"NegativeDensity", ",", "-1", "0,15", "5",
               {"write radius 0,15", "write mass 5", Density, "write density 1000"}, 1000,
               "0.15", 5},
        GoCase{"AllThreeOutOfRange", ".", "0", "2", "-5",
               {Radius, "write radius 0.5", Mass, "write mass 5", Density,
                "write density 1000"},
               1000, "0.5", 5},
        GoCase{"WriteBackNormalises", ",", "1E3", "0,1500", "007,50",
               {"write radius 0,15", "write mass 7,5", "write density 1000"}, 1000, "0.15",
               "7.5"}),
    [](const testing::TestParamInfo<GoCase>& p) { return p.param.name; });

struct RefusedCase {
  const char* name;
  const char* separator;
  const char* density;
  const char* radius;
  const char* mass;
  const char* error;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class GoButtonRefusal : public testing::TestWithParam<RefusedCase> {};

TEST_P(GoButtonRefusal, ShowsTheFirstRefusedTextAndChangesNothing) {
  const RefusedCase& c = GetParam();
  SimulationState state;
  InitializeSimulation(state);
  state.LiquidDensity = Extended(1);
  state.BallRadius = Ext("0.1");
  state.BallMass = Extended(2);
  RecordingForm form(state, c.density, c.radius, c.mass);
  StepTimerFlags timers;

  EnterParameters(state, form, timers, c.separator);

  EXPECT_EQ(form.Events, std::vector<std::string>{std::string("error ") + c.error});
  EXPECT_EQ(state.LiquidDensity, Ext("1.0"));
  EXPECT_EQ(state.BallRadius, Ext("0.1"));
  EXPECT_EQ(state.BallMass, Ext("2.0"));
  EXPECT_FALSE(timers.Immersing);
  EXPECT_EQ(form.Text(ParameterField::Density), c.density);
  EXPECT_EQ(form.Text(ParameterField::Radius), c.radius);
  EXPECT_EQ(form.Text(ParameterField::Mass), c.mass);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoButtonRefusal,
    testing::Values(
        RefusedCase{"CommaRadiusUnderPoint", ".", "1000", "0,15", "5",
                    "'0,15' is not a valid floating point value."},
        RefusedCase{"PointRadiusUnderComma", ",", "1000", "0.15", "5",
                    "'0.15' is not a valid floating point value."},
        RefusedCase{"EmptyMassEvenWithABadRadius", ",", "1000", "9", "",
                    "'' is not a valid floating point value."},
        RefusedCase{"DensityFirst", ",", " 1 000", "x", "y",
                    "' 1 000' is not a valid floating point value."}),
    [](const testing::TestParamInfo<RefusedCase>& p) { return p.param.name; });

TEST(GoButtonRefusal, ShowsTheWholeTextEvenPastANulCharacter) {
  SimulationState state;
  InitializeSimulation(state);
  const std::string pasted("1\0" "2", 3);
  RecordingForm form(state, "1000", pasted, "5");
  StepTimerFlags timers;

  EnterParameters(state, form, timers, ".");

  EXPECT_EQ(form.Events, std::vector<std::string>{"error '" + pasted +
                                                  "' is not a valid floating point value."});
}

TEST(GoButtonDuringARun, ReplacesTheParametersAndLeavesTheMotionAndTimersRunning) {
  SimulationState state{Extended(1000), Ext("0.15"), Extended(5),   Ext("0.014"), Ext("8.5"),
                        Ext("0.02"),    Ext("-1.5"),  Ext("0.02"), Ext("7.2")};
  const SimulationState before = state;
  RecordingForm form(state, "920", "0,1", "3");
  StepTimerFlags timers;
  timers.Immersing = true;
  timers.Settling = true;

  EnterParameters(state, form, timers, ",");

  EXPECT_EQ(state.LiquidDensity, Ext("920.0"));
  EXPECT_EQ(state.BallRadius, Ext("0.1"));
  EXPECT_EQ(state.BallMass, Ext("3.0"));
  EXPECT_EQ(state.BallHeight, before.BallHeight);
  EXPECT_EQ(state.Velocity, before.Velocity);
  EXPECT_EQ(state.StepShift, before.StepShift);
  EXPECT_EQ(state.SettleLevel, before.SettleLevel);
  EXPECT_EQ(state.BallVolume, before.BallVolume);
  EXPECT_TRUE(timers.Immersing);
  EXPECT_TRUE(timers.Settling);
}

}  // namespace
}  // namespace buoyancy
