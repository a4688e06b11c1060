// --plot: the chart file is a real PNG or SVG with one curve per drawn quantity or run, and the
// CSV beside it is the one written without a plot.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QXmlStreamReader>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "run_trace.h"

namespace {

using trace_test::ReadFile;
using trace_test::RunTrace;

// A series is drawn as polylines sharing one stroke, or as one path when dashed; axes and grid
// lines have only a few vertices each. Counts the strokes carrying more than minVertices.
int CountCurves(const std::string& svg, int minVertices) {
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  std::vector<QString> strokes{"none"};
  std::map<QString, int> vertices;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      const auto attributes = reader.attributes();
      const QString stroke = attributes.hasAttribute("stroke")
                                 ? attributes.value("stroke").toString()
                                 : strokes.back();
      strokes.push_back(stroke);
      if (reader.name() == QLatin1String("polyline"))
        vertices[stroke] += static_cast<int>(
            attributes.value("points").toString().split(' ', Qt::SkipEmptyParts).size());
      if (reader.name() == QLatin1String("path")) {
        const QString path = attributes.value("d").toString();
        vertices[stroke] += static_cast<int>(path.count('M') + path.count('L'));
      }
    } else if (reader.isEndElement()) {
      strokes.pop_back();
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  int curves = 0;
  for (const auto& [stroke, count] : vertices) curves += count > minVertices ? 1 : 0;
  return curves;
}

struct PlotCase {
  const char* name;
  const char* arguments;
  const char* extension;
  int curves;  // checked in SVG files
};

void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

class Plot : public testing::TestWithParam<PlotCase> {};

TEST_P(Plot, WritesAValidChartBesideTheUnchangedCsv) {
  const PlotCase& c = GetParam();
  const std::string directory = trace_test::TemporaryDirectory();
  const std::string file = directory + "/chart" + c.extension;
  const auto plotted = RunTrace(std::string(c.arguments) + " --plot '" + file + "'");
  const auto plain = RunTrace(c.arguments);
  const std::string chart = ReadFile(file);
  std::remove(file.c_str());
  rmdir(directory.c_str());

  ASSERT_EQ(plotted.status, 0) << plotted.err;
  EXPECT_EQ(plotted.err, plain.err);
  EXPECT_EQ(plotted.out, plain.out);
  ASSERT_FALSE(chart.empty());
  if (std::string(c.extension) == ".svg") {
    EXPECT_EQ(CountCurves(chart, 100), c.curves);
  } else {
    const QImage image = QImage::fromData(QByteArray::fromStdString(chart), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 1200);
    EXPECT_EQ(image.height(), 800);
    // Curves, not a blank page: several distinct hues cover a fair number of pixels.
    std::map<int, int> hues;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor colour(image.pixel(x, y));
        if (colour.hsvSaturation() > 100) ++hues[colour.hsvHue() / 20];
      }
    int strong = 0;
    for (const auto& [hue, count] : hues) strong += count > 300 ? 1 : 0;
    EXPECT_GE(strong, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Charts, Plot,
    testing::Values(
        PlotCase{"OneRunPng", "--steps 600", ".png", 0},
        // Height, settle level and velocity.
        PlotCase{"OneRunSvg", "--steps 600 --liquid honey", ".svg", 3},
        PlotCase{"ThreeMassesSvg", "--compare --steps 600 --mass 3 --mass 5 --mass 8", ".svg", 3},
        PlotCase{"TwoSettlingCountsSvg", "--compare --steps 500 --settling-per-step 1,3", ".svg",
                 2},
        PlotCase{"FourLiquidsPng",
                 "--compare --liquid water --liquid oil --liquid honey --liquid mercury --ball ice",
                 ".PNG", 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PlotArguments, NoCsvLeavesStandardOutputEmpty) {
  const std::string directory = trace_test::TemporaryDirectory();
  const std::string file = directory + "/chart.svg";
  const auto result = RunTrace("--compare --mass 2 --mass 3 --no-csv --plot '" + file + "'");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(CountCurves(ReadFile(file), 100), 2);
  std::remove(file.c_str());
  rmdir(directory.c_str());
}

// The chart's place is tried before the first row: no CSV goes out for a chart that cannot be.
TEST(PlotFile, AnUnwritablePlaceEndsWithStatusOneBeforeAnyRow) {
  const auto result = RunTrace("--steps 2 --plot /nonexistent/dir/chart.png");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, std::string(TRACE_PROGRAM) +
                            ": cannot write '/nonexistent/dir/chart.png': No such file or "
                            "directory\n");
}

TEST(PlotFile, AFailedRunLeavesAnExistingChartAndASuccessfulOneReplacesItWhole) {
  const std::string directory = trace_test::TemporaryDirectory();
  const std::string file = directory + "/chart.svg";
  // Longer than the chart, so that a leftover tail would spoil the new document.
  const std::string old(1 << 20, 'x');
  if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fwrite(old.data(), 1, old.size(), out);
    std::fclose(out);
  }
  const auto failed = RunTrace("--steps 50 --plot '" + file + "' >/dev/full");
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(ReadFile(file) == old);
  const auto replaced = RunTrace("--steps 600 --no-csv --plot '" + file + "'");
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(CountCurves(ReadFile(file), 100), 3);
  std::remove(file.c_str());
  rmdir(directory.c_str());
}

}  // namespace
