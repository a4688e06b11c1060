// A build without Qt Charts refuses --plot up front, with a reason, and writes nothing.
#include <gtest/gtest.h>

#include "run_trace.h"

namespace {

TEST(TraceWithoutCharts, PlotEndsWithAClearMessageAndStatus2) {
  const std::string directory = trace_test::TemporaryDirectory();
  const trace_test::Result result = trace_test::RunTrace("--plot '" + directory + "/run.png'");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("--plot: this build of buoyancy-trace has no charts"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(trace_test::ReadFile(directory + "/run.png"), "");
  rmdir(directory.c_str());
}

}  // namespace
