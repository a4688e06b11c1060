#include "trace_run.h"

#include "form_defaults.h"
#include "number_text.h"
#include "parameter_entry.h"
#include "steps.h"

namespace buoyancy::trace {

namespace {

// The three fields are the setup's texts; what the window would show is collected.
class CollectingForm final : public ParameterForm {
 public:
  CollectingForm(const std::string& density, const std::string& radius, const std::string& mass,
                 std::vector<std::string>& messages, std::string& conversionError)
      : texts_{density, radius, mass}, messages_(messages), conversionError_(conversionError) {}

  std::string FieldText(ParameterField field) override { return texts_[Index(field)]; }
  void SetFieldText(ParameterField field, const std::string& text) override {
    texts_[Index(field)] = text;
  }
  // buoyancy-trace prints the program's own words, whatever language the window shows.
  void ShowMessage(const EntryMessage& message) override { messages_.push_back(message.Text()); }
  void ShowConversionError(const EntryMessage& message) override {
    conversionError_ = message.Text();
  }

 private:
  static int Index(ParameterField field) { return static_cast<int>(field); }
  std::string texts_[3];
  std::vector<std::string>& messages_;
  std::string& conversionError_;
};

}  // namespace

void PressGo(SimulationState& state, StepTimerFlags& timers, const std::string& density,
             const std::string& radius, const std::string& mass, std::string_view separator,
             std::vector<std::string>& messages, std::string& conversionError) {
  CollectingForm form(density, radius, mass, messages, conversionError);
  EnterParameters(state, form, timers, separator);
}

EnteredRun EnterRun(const RunSetup& setup, int number, std::string_view separator) {
  EnteredRun run;
  run.Number = number;
  run.Setup = setup;
  InitializeSimulation(run.State, DefaultFormDef(".").ImmersionIntervalMs);
  PressGo(run.State, run.Timers, setup.DensityText, setup.RadiusText, setup.MassText, separator,
          run.Messages, run.ConversionError);
  // The mass text holds the preset's mass to 15 digits only; the check kept it if the stored
  // mass is still what that text reads as, and then the exact mass takes its place.
  if (run.ConversionError.empty() && setup.PresetMass &&
      ParseFloat(setup.MassText, separator) == run.State.BallMass) {
    run.State.BallMass = *setup.PresetMass;
  }
  return run;
}

bool TraceRun(EnteredRun& run, long long steps, const std::vector<RowSink*>& sinks,
              const std::function<void(long long)>& onStep) {
  const auto row = [&](long long step) {
    bool taken = true;
    for (RowSink* sink : sinks) taken = sink->Row(step, run.State, run.Timers.Settling) && taken;
    return taken;
  };
  for (RowSink* sink : sinks) sink->BeginRun(run);
  if (!row(0)) return false;
  for (long long step = 1; step <= steps; ++step) {
    AdvanceInterleaved(run.State, run.Timers, run.Setup.SettlingPerStep);
    if (!row(step)) return false;
    if (onStep) onStep(step);
  }
  for (RowSink* sink : sinks) sink->EndRun();
  return true;
}

}  // namespace buoyancy::trace
