// buoyancy-trace: runs the simulation of the buoyancy window without a window and writes the
// trajectory as CSV or JSON, and as a chart, for worksheets, lab reports and tests.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "chart_export.h"
#include "csv_sink.h"
#include "fpu_environment.h"
#include "json_writer.h"
#include "plot_data.h"
#include "presets.h"
#include "progress.h"
#include "run_plan.h"
#include "trace_options.h"
#include "trace_run.h"

namespace {

using namespace buoyancy;
using namespace buoyancy::trace;

int Usage(const std::string& program, const std::string& error) {
  std::cerr << program << ": " << error << "\n" << TraceUsage(program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  SetProgramFloatingPointEnvironment();

  const std::string program = argc > 0 ? argv[0] : "buoyancy-trace";
  std::string error;
  const auto options = ParseTraceOptions(argc, argv, error);
  if (!options) return Usage(program, error);
  if (options->Help) {
    std::cout << TraceUsage(program);
    return 0;
  }
  if (options->ListPresets) {
    std::cout << PresetListing();
    return 0;
  }
  if (!options->PlotFile.empty() && !ChartsAvailable()) {
    std::cerr << program << ": --plot: this build of buoyancy-trace has no charts (built without "
                            "Qt Charts); write the CSV or JSON and plot that instead\n";
    return 2;
  }
  const auto setups = PlanRuns(*options, error);
  if (!setups) return Usage(program, error);

  // Every run is entered before any row is written: a refused text means no rows at all.
  std::vector<EnteredRun> runs;
  for (std::size_t i = 0; i < setups->size(); ++i) {
    runs.push_back(EnterRun((*setups)[i], static_cast<int>(i) + 1, options->Separator));
    const EnteredRun& run = runs.back();
    const std::string prefix = options->Compare ? "run " + std::to_string(run.Number) + ": " : "";
    for (const std::string& message : run.Messages) std::cerr << prefix << message << '\n';
    if (!run.ConversionError.empty()) {
      std::cerr << prefix << run.ConversionError << '\n';
      return 2;
    }
  }

  std::vector<RowSink*> sinks;
  std::unique_ptr<CsvSink> csv;
  std::unique_ptr<JsonWriter> json;
  std::unique_ptr<PlotCollector> plot;
  if (!options->NoCsv && options->Format == OutputFormat::Csv) {
    csv = std::make_unique<CsvSink>(stdout, options->Exact, options->Compare);
    sinks.push_back(csv.get());
  } else if (!options->NoCsv) {
    json = std::make_unique<JsonWriter>(stdout, options->Exact, options->Steps,
                                        options->Separator);
    sinks.push_back(json.get());
  }
  if (!options->PlotFile.empty()) {
    plot = std::make_unique<PlotCollector>(options->Steps, options->Compare);
    sinks.push_back(plot.get());
  }

  const bool progress = ShowsProgress(options->Steps, isatty(STDERR_FILENO) == 1);
  for (EnteredRun& run : runs) {
    std::unique_ptr<ProgressMeter> meter;
    if (progress) {
      const std::string label = runs.size() > 1 ? "run " + std::to_string(run.Number) + " of " +
                                                      std::to_string(runs.size()) + ", "
                                                : "";
      meter = std::make_unique<ProgressMeter>(stderr, program + ": " + label, options->Steps);
    }
    TraceRun(run, options->Steps, sinks, [&](long long step) {
      if (meter) meter->Update(step);
    });
    if (meter) meter->Finish();
  }

  if ((csv && !csv->Flush()) || (json && !json->Finish())) {
    std::perror("buoyancy-trace: writing the output");
    return 1;
  }
  if (plot && !WriteChart(plot->Request(), options->PlotFile, error)) {
    std::cerr << program << ": " << error << '\n';
    return 1;
  }
  return 0;
}
