// buoyancy-trace: runs the simulation of the buoyancy window without a window and writes the
// trajectory as CSV, for worksheets, lab reports and tests.
#include <cstdio>
#include <iostream>
#include <string>

#include "fpu_environment.h"
#include "parameter_entry.h"
#include "simulation_state.h"
#include "steps.h"
#include "trace_options.h"
#include "trace_writer.h"

namespace {

using namespace buoyancy;

// The three fields are the command-line texts; messages go to standard error.
class CommandLineForm final : public ParameterForm {
 public:
  explicit CommandLineForm(const trace::TraceOptions& options)
      : texts_{options.DensityText, options.RadiusText, options.MassText} {}

  std::string FieldText(ParameterField field) override { return texts_[Index(field)]; }
  void SetFieldText(ParameterField field, const std::string& text) override {
    texts_[Index(field)] = text;
  }
  void ShowMessage(const std::string& message) override { std::cerr << message << '\n'; }
  void ShowConversionError(const std::string& message) override {
    std::cerr << message << '\n';
    refused_ = true;
  }
  bool Refused() const { return refused_; }

 private:
  static int Index(ParameterField field) { return static_cast<int>(field); }
  std::string texts_[3];
  bool refused_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  SetProgramFloatingPointEnvironment();

  const std::string program = argc > 0 ? argv[0] : "buoyancy-trace";
  std::string error;
  const auto options = trace::ParseTraceOptions(argc, argv, error);
  if (!options) {
    std::cerr << program << ": " << error << "\n" << trace::TraceUsage(program);
    return 2;
  }
  if (options->Help) {
    std::cout << trace::TraceUsage(program);
    return 0;
  }

  SimulationState state;
  StepTimerFlags timers;
  InitializeSimulation(state);
  CommandLineForm form(*options);
  EnterParameters(state, form, timers, options->Separator);
  if (form.Refused()) return 2;

  trace::TraceWriter writer(stdout, options->Exact);
  writer.WriteHeader();
  writer.WriteRow(0, state, timers.Settling);
  for (long long step = 1; step <= options->Steps; ++step) {
    AdvanceInterleaved(state, timers, options->SettlingPerStep);
    writer.WriteRow(step, state, timers.Settling);
  }
  if (!writer.Flush()) {
    std::perror("buoyancy-trace: writing the output");
    return 1;
  }
  return 0;
}
