// --format json holds the same runs as the CSV, value for value, and the checks' messages.
// Read back without Qt, so the fast loop runs it too.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "read_json.h"
#include "run_trace.h"

namespace {

using buoyancy::trace::ReadJson;
using trace_test::Cells;
using trace_test::Json;
using trace_test::Lines;
using trace_test::RunTrace;
using trace_test::ToInteger;

// Gives a JSON value as the text a CSV cell would hold: strings go through as they stand, whole
// numbers are printed in decimal, so 12 gives "12". Anything else, such as null or 0.5, gives
// "-1".
std::string Cell(const Json& value) {
  return value.Type == Json::Kind::String ? value.Text : std::to_string(ToInteger(value, -1));
}

// `runs` is the number of entries expected in the document's "runs" array, and above 1 it also
// makes the test expect a run prefix on each message.
struct JsonCase {
  const char* name;
  const char* arguments;
  int runs;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

class JsonOutput : public testing::TestWithParam<JsonCase> {};

TEST_P(JsonOutput, HoldsEveryCsvValueAndTheMessages) {
  const JsonCase& c = GetParam();
  const auto csv = RunTrace(c.arguments);
  const auto json = RunTrace(std::string("--format json ") + c.arguments);
  ASSERT_EQ(csv.status, 0) << csv.err;
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.err, csv.err);

  std::string error;
  const std::optional<Json> document = ReadJson(json.out, error);
  ASSERT_TRUE(document) << error;
  const Json& root = *document;
  ASSERT_EQ(root.Type, Json::Kind::Object);
  const Json& runs = root["runs"];
  ASSERT_EQ(runs.Items.size(), static_cast<std::size_t>(c.runs));

  // The CSV's header, less a leading run column, names the JSON columns.
  const auto lines = Lines(csv.out);
  auto header = Cells(lines.at(0));
  // With the run cell dropped here and from each row below, index i means the same column in both
  // formats.
  const bool runColumn = header.at(0) == "run";
  if (runColumn) header.erase(header.begin());
  const Json& columns = root["columns"];
  ASSERT_EQ(columns.Items.size(), header.size());
  for (std::size_t i = 0; i < header.size(); ++i) {
    EXPECT_EQ(columns[i].Type, Json::Kind::String);
    EXPECT_EQ(columns[i].Text, header[i]);
  }

  std::size_t line = 1;
  std::string messages;
  for (const Json& run : runs.Items) {
    // In a comparison, a message M of run 2 must appear on standard error as "run 2: M"; a single
    // run's messages carry no prefix.
    const std::string prefix =
        c.runs > 1 ? "run " + std::to_string(ToInteger(run["run"], 0)) + ": " : "";
    for (const Json& message : run["messages"].Items) messages += prefix + message.Text + "\n";
    const Json& rows = run["rows"];
    for (const Json& row : rows.Items) {
      ASSERT_LT(line, lines.size());
      auto cells = Cells(lines[line++]);
      if (runColumn) {
        EXPECT_EQ(cells.at(0), std::to_string(ToInteger(run["run"], 0)));
        cells.erase(cells.begin());
      }
      ASSERT_EQ(row.Items.size(), cells.size());
      for (std::size_t i = 0; i < cells.size(); ++i)
        ASSERT_EQ(Cell(row[i]), cells[i]) << "line " << line << " column " << i;
    }
    // The parameters are the values the run went with: those of its first row.
    const Json& parameters = run["parameters"];
    EXPECT_EQ(Cell(parameters["density"]), Cell(rows[0][2]));
    EXPECT_EQ(Cell(parameters["radius"]), Cell(rows[0][3]));
    EXPECT_EQ(Cell(parameters["mass"]), Cell(rows[0][4]));
  }
  // Every CSV line has been matched, so the JSON lacks no trailing rows.
  EXPECT_EQ(line, lines.size());
  EXPECT_EQ(messages, csv.err);
}

// The reader refuses what is not exactly one JSON value, so a malformed document cannot pass.
TEST(JsonReader, ReadsJsonAndRefusesWhatIsNot) {
  std::string error;
  // The raw string leaves the escapes for the reader to decode: the pair d83d, de00 is the single
  // character U+1F600, four bytes in UTF-8.
  const auto read = ReadJson(R"( {"a": ["\u00e9\ud83d\ude00\n", -0.5e3, 12, true, null]} )", error);
  ASSERT_TRUE(read) << error;
  const Json& a = (*read)["a"];
  EXPECT_EQ(a[0].Text, "\xC3\xA9\xF0\x9F\x98\x80\n");
  EXPECT_EQ(ToInteger(a[1], -1), -1) << "not a whole number";
  EXPECT_EQ(ToInteger(a[2], -1), 12);
  EXPECT_EQ(a[3].Type, Json::Kind::Bool);
  EXPECT_EQ(a[4].Type, Json::Kind::Null);
  for (const char* bad : {"", "{\"a\":1,}", "[1 2]", "[1]x", "\"\x01\"", "01", "[-]", "\"\\ud800\"",
                          "{a:1}", "[\"\\q\"]", "[1.]", "tru", "{\"a\" 1}", "\"open"}) {
    EXPECT_FALSE(ReadJson(bad, error)) << bad;
  }
}

// The Arabic mass literal is split before its 5 because a hex escape takes every hex digit that
// follows, so \xAB5 would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Runs, JsonOutput,
    testing::Values(JsonCase{"Defaults", "--steps 300", 1},
                    JsonCase{"ExactBits", "--exact --steps 300 --liquid seawater --ball ice", 1},
                    JsonCase{"RangeMessages", "--steps 5 --radius 0.9 --mass -1 --density 0", 1},
                    JsonCase{"Compared", "--compare --steps 50 --mass 2 --mass 0 --exact", 2},
                    // U+066B, the Arabic decimal separator: two bytes in UTF-8.
                    JsonCase{"ArabicSeparator",
                             "--steps 5 --separator \xD9\xAB --mass 3\xD9\xAB"
                             "5",
                             1}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
