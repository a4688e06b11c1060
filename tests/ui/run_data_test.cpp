// The run as data on the desktop: the record written as the run goes and replayed, the
// "Run data" window's chart growing while the ball moves, its words and its note at the
// record's bound, and the main window left as designed beside it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <memory>
#include <string>

#include "box_driver.h"
#include "record_csv_file.h"
#include "run_data_window.h"
#include "run_trace.h"
#include "window_fixture.h"

namespace {

class RunDataTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    directory = trace_test::TemporaryDirectory();
    panelBefore = form->Panel1->geometry();
    sizeBefore = form->size();
    data = new RunDataWindow(form.get(), *form);
    data->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(data));
  }
  void TearDown() override {
    form.reset();  // the companion with it
    file.reset();
    WindowTest::TearDown();
  }
  std::size_t Rows() const { return form->Record().RowCount(); }
  bool WaitForRows(std::size_t rows) {
    return WaitFor([&] { return Rows() >= rows; }, 20000);
  }
  // Pixels of the chart in the height curve's blue, read back from the window.
  int BluePixels() {
    const QImage image = data->Chart()->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.blue() > 150 && c.red() < 80 && c.green() < 150) ++count;
      }
    return count;
  }

  std::string directory;
  RunDataWindow* data = nullptr;
  std::unique_ptr<buoyancy::RecordCsvFile> file;
  QRect panelBefore;
  QSize sizeBefore;
};

// Go!, a Go! with new texts whose box stays open while steps run, Restart: the file written
// as the run went replays identically; so does the window's own JSON with exact reals.
TEST_F(RunDataTest, ALiveRunIsRecordedAndReplaysIdentically) {
  const std::string path = directory + "/run.csv";
  std::string error;
  file = buoyancy::RecordCsvFile::Open(path, error);
  ASSERT_TRUE(file) << error;
  form->Record().SetListener(file.get());
  ClickServingBoxes(form->BitBtn1);
  ASSERT_TRUE(WaitForRows(30));
  Type(form->Edit1, "1200");
  Type(form->Edit2, "0.6");
  std::size_t rowsInBox = 0;
  const auto boxes = ClickServingBoxes(form->BitBtn1, {}, [&] {
    const std::size_t before = Rows();
    QTest::qWait(200);
    rowsInBox = Rows() - before;
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_GT(rowsInBox, 0u) << "no step ran while the box was open";
  ASSERT_TRUE(WaitForRows(Rows() + 40));
  QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
  ASSERT_EQ(form->Record().Ending(), buoyancy::RecordEnd::Restart);
  ASSERT_EQ(form->Record().Gos().size(), 2u);

  const std::string csv = trace_test::ReadFile(path);
  EXPECT_NE(csv.find("#go,"), csv.rfind("#go,"));
  EXPECT_NE(csv.find("\"1200\",\"0.6\",\"5\""), std::string::npos);
  const std::size_t lastLine = csv.rfind('\n', csv.size() - 2) + 1;
  EXPECT_EQ(csv.compare(lastLine, 13, "#end,restart,"), 0) << csv.substr(lastLine);
  trace_test::Result replay = trace_test::RunTrace("--replay '" + path + "'");
  EXPECT_EQ(replay.status, 0) << replay.out << replay.err;
  EXPECT_EQ(replay.out, "identical\n");

  const QString json = QString::fromStdString(directory + "/run.json");
  QString reason;
  ASSERT_TRUE(data->SaveTo(json, true, true, reason)) << reason.toStdString();
  replay = trace_test::RunTrace("--replay '" + json.toStdString() + "'");
  EXPECT_EQ(replay.status, 0) << replay.out << replay.err;
  EXPECT_EQ(replay.out, "identical\n");
}

TEST_F(RunDataTest, TheChartIsDrawnAndGrowsWhileTheBallMoves) {
  const int before = BluePixels();
  ClickServingBoxes(form->BitBtn1);
  ASSERT_TRUE(WaitForRows(15));
  QTest::qWait(2 * RunDataWindow::RefreshMs);
  const int early = BluePixels();
  ASSERT_TRUE(WaitForRows(60));
  QTest::qWait(2 * RunDataWindow::RefreshMs);
  const int later = BluePixels();
  EXPECT_GT(early, before + 20);
  EXPECT_GT(later, early + 100);
  // The main window as designed, the companion open beside it.
  EXPECT_EQ(form->Panel1->geometry(), panelBefore);
  EXPECT_EQ(form->size(), sizeBefore);
  EXPECT_TRUE(form->isVisible());
}

// The chart in words: the peak and, once the level stays, where it settled; the last rows in a
// table that Tab reaches from the words.
TEST_F(RunDataTest, TheChartInWordsIsReachedByKeyboard) {
  EXPECT_EQ(data->Summary()->text(), "No run yet: press Go! to start one.");
  ClickServingBoxes(form->BitBtn1);
  ASSERT_TRUE(WaitForRows(70));
  QTest::qWait(2 * RunDataWindow::RefreshMs);
  EXPECT_TRUE(data->Summary()->text().startsWith("Peak height 9.3"))
      << data->Summary()->text().toStdString();
  EXPECT_EQ(data->LastRows()->rowCount(), RunDataWindow::TableRows);
  const QTableWidgetItem* lastStep = data->LastRows()->item(RunDataWindow::TableRows - 1, 0);
  ASSERT_NE(lastStep, nullptr);
  EXPECT_GE(lastStep->text().toInt(), 70);
  data->activateWindow();
  data->Summary()->setFocus();
  ASSERT_TRUE(WaitFor([&] { return data->Summary()->hasFocus(); }));
  QTest::keyClick(data, Qt::Key_Tab);
  EXPECT_TRUE(data->LastRows()->hasFocus());
  QTest::keyClick(data->LastRows(), Qt::Key_Tab);
  EXPECT_TRUE(data->SaveButton()->hasFocus());
}

// Past its bound the record keeps nothing more and the window says so; the ball goes on.
TEST_F(RunDataTest, TheRecordStopsAtItsBoundWithTheNote) {
  form->Record().SetCapacity(5);
  ClickServingBoxes(form->BitBtn1);
  ASSERT_TRUE(WaitFor([&] { return form->Record().Full(); }));
  const buoyancy::Extended height = form->Simulation().BallHeight;
  ASSERT_TRUE(WaitFor([&] { return data->Note()->isVisible(); }));
  EXPECT_EQ(data->Note()->text(),
            "The record is full: it stopped after 5 steps. The run goes on without it.");
  EXPECT_EQ(Rows(), 5u);
  ASSERT_TRUE(WaitFor([&] { return !(form->Simulation().BallHeight == height); }));
  EXPECT_EQ(Rows(), 5u);
}

}  // namespace
