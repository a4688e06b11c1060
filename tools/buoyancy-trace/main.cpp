// buoyancy-trace: runs the simulation of the buoyancy window without a window and writes the
// trajectory as CSV or JSON, and as a chart, for worksheets, lab reports and tests.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "chart_export.h"
#include "csv_sink.h"
#include "fpu_environment.h"
#include "json_writer.h"
#include "plot_data.h"
#include "plot_file.h"
#include "presets.h"
#include "progress.h"
#include "record_file.h"
#include "replay.h"
#include "run_plan.h"
#include "standard_streams.h"
#include "trace_options.h"
#include "trace_run.h"

namespace {

using namespace buoyancy;
using namespace buoyancy::trace;

int Usage(const std::string& program, const std::string& error) {
  std::cerr << program << ": " << error << "\n" << TraceUsage(program);
  return 2;
}

// The status after a failed write, which gets its one line of explanation.
int WriteFailed(const std::string& program, const std::string& reason) {
  std::cerr << program << ": " << reason << '\n';
  return 1;
}

std::string CannotWriteStandardOutput(int error) {
  return std::string("cannot write to standard output: ") + std::strerror(error);
}

// Writes a whole text to standard output: status 0, or 1 with the reason on standard error.
int Print(const std::string& program, const std::string& text) {
  const int error = WriteAndFlush(stdout, text);
  return error == 0 ? 0 : WriteFailed(program, CannotWriteStandardOutput(error));
}

// --replay: 0 when every row is what this processor computes, 1 at the first difference, 2
// for a file that cannot be read as a record.
int ReplayRecord(const std::string& program, const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) {
    std::cerr << program << ": cannot read " << path << ": " << std::strerror(errno) << '\n';
    return 2;
  }
  std::string text;
  char chunk[1 << 16];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, n);
  const bool failed = std::ferror(in) != 0;
  const int error = errno;
  std::fclose(in);
  if (failed) {
    std::cerr << program << ": cannot read " << path << ": " << std::strerror(error) << '\n';
    return 2;
  }
  std::string reason;
  const auto record = ReadRecordFile(text, reason);
  if (!record) {
    std::cerr << program << ": " << path << ": " << reason << '\n';
    return 2;
  }
  const ReplayResult result = Replay(*record);
  const int status = Print(program, result.Identical ? "identical\n" : result.Difference + '\n');
  return status != 0 ? status : result.Identical ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  SetProgramFloatingPointEnvironment();
  ReserveStandardStreams();

  const std::string program = argc > 0 ? argv[0] : "buoyancy-trace";
  std::string error;
  const auto options = ParseTraceOptions(argc, argv, error);
  if (!options) return Usage(program, error);
  if (options->Help) return Print(program, TraceUsage(program));
  if (options->ListPresets) return Print(program, PresetListing());
  if (!options->ReplayFile.empty()) return ReplayRecord(program, options->ReplayFile);
  if (!options->PlotFile.empty() && !ChartsAvailable()) {
    std::cerr << program
              << ": --plot: this build of buoyancy-trace has no charts (built without "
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

  PlotFile plotFile;
  if (!options->PlotFile.empty() && !plotFile.Open(options->PlotFile, error))
    return WriteFailed(program, error);

  std::vector<RowSink*> sinks;
  std::unique_ptr<StreamSink> output;
  std::unique_ptr<PlotCollector> plot;
  if (!options->NoCsv && options->Format == OutputFormat::Csv) {
    output = std::make_unique<CsvSink>(stdout, options->Exact, options->Compare);
  } else if (!options->NoCsv) {
    output =
        std::make_unique<JsonWriter>(stdout, options->Exact, options->Steps, options->Separator);
  }
  if (output) sinks.push_back(output.get());
  if (!options->PlotFile.empty()) {
    plot = std::make_unique<PlotCollector>(options->Steps, options->Compare);
    sinks.push_back(plot.get());
  }

  const bool progress = ShowsProgress(options->Steps, isatty(STDERR_FILENO) == 1);
  bool complete = true;
  for (EnteredRun& run : runs) {
    std::unique_ptr<ProgressMeter> meter;
    if (progress) {
      const std::string label = runs.size() > 1 ? "run " + std::to_string(run.Number) + " of " +
                                                      std::to_string(runs.size()) + ", "
                                                : "";
      meter = std::make_unique<ProgressMeter>(stderr, program + ": " + label, options->Steps);
    }
    complete = TraceRun(run, options->Steps, sinks, [&](long long step) {
      if (meter) meter->Update(step);
    });
    if (meter && complete) meter->Finish();
    if (meter && !complete) meter->Stop();
    // Only standard output can refuse a row: stop at its first failed write.
    if (!complete) break;
  }

  if (output && !output->Finish()) {
    plotFile.Discard();
    return WriteFailed(program, CannotWriteStandardOutput(output->Error()));
  }
  std::string chart;
  if (plot && !(DrawChart(plot->Request(), options->PlotSvg, chart, error) &&
                plotFile.Write(chart, error))) {
    plotFile.Discard();
    return WriteFailed(program, error);
  }
  return 0;
}
