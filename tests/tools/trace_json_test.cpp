// --format json holds the same runs as the CSV, value for value, and the checks' messages.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <ostream>
#include <string>

#include "run_trace.h"

namespace {

using trace_test::Cells;
using trace_test::Lines;
using trace_test::RunTrace;

std::string Cell(const QJsonValue& value) {
  return value.isString() ? value.toString().toStdString()
                          : std::to_string(value.toInteger(-1));
}

struct JsonCase {
  const char* name;
  const char* arguments;
  int runs;
};

void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

class JsonOutput : public testing::TestWithParam<JsonCase> {};

TEST_P(JsonOutput, HoldsEveryCsvValueAndTheMessages) {
  const JsonCase& c = GetParam();
  const auto csv = RunTrace(c.arguments);
  const auto json = RunTrace(std::string("--format json ") + c.arguments);
  ASSERT_EQ(csv.status, 0) << csv.err;
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.err, csv.err);

  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject root = document.object();
  const QJsonArray runs = root["runs"].toArray();
  ASSERT_EQ(runs.size(), c.runs);

  // The CSV's header, less a leading run column, names the JSON columns.
  const auto lines = Lines(csv.out);
  auto header = Cells(lines.at(0));
  const bool runColumn = header.at(0) == "run";
  if (runColumn) header.erase(header.begin());
  const QJsonArray columns = root["columns"].toArray();
  ASSERT_EQ(static_cast<std::size_t>(columns.size()), header.size());
  for (std::size_t i = 0; i < header.size(); ++i)
    EXPECT_EQ(columns[static_cast<qsizetype>(i)].toString().toStdString(), header[i]);

  std::size_t line = 1;
  std::string messages;
  for (const QJsonValue& runValue : runs) {
    const QJsonObject run = runValue.toObject();
    const std::string prefix =
        c.runs > 1 ? "run " + std::to_string(run["run"].toInt()) + ": " : "";
    for (const QJsonValue& message : run["messages"].toArray())
      messages += prefix + message.toString().toStdString() + "\n";
    const QJsonArray rows = run["rows"].toArray();
    for (const QJsonValue& rowValue : rows) {
      ASSERT_LT(line, lines.size());
      auto cells = Cells(lines[line++]);
      if (runColumn) {
        EXPECT_EQ(cells.at(0), std::to_string(run["run"].toInt()));
        cells.erase(cells.begin());
      }
      const QJsonArray row = rowValue.toArray();
      ASSERT_EQ(static_cast<std::size_t>(row.size()), cells.size());
      for (std::size_t i = 0; i < cells.size(); ++i)
        ASSERT_EQ(Cell(row[static_cast<qsizetype>(i)]), cells[i]) << "line " << line << " column " << i;
    }
    // The parameters are the values the run went with: those of its first row.
    const QJsonObject parameters = run["parameters"].toObject();
    EXPECT_EQ(Cell(parameters["density"]), Cell(rows[0].toArray()[2]));
    EXPECT_EQ(Cell(parameters["radius"]), Cell(rows[0].toArray()[3]));
    EXPECT_EQ(Cell(parameters["mass"]), Cell(rows[0].toArray()[4]));
  }
  EXPECT_EQ(line, lines.size());
  EXPECT_EQ(messages, csv.err);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, JsonOutput,
    testing::Values(JsonCase{"Defaults", "--steps 300", 1},
                    JsonCase{"ExactBits", "--exact --steps 300 --liquid seawater --ball ice", 1},
                    JsonCase{"RangeMessages", "--steps 5 --radius 0.9 --mass -1 --density 0", 1},
                    JsonCase{"Compared", "--compare --steps 50 --mass 2 --mass 0 --exact", 2}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
