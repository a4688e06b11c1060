#pragma once

#include <QWidget>
#include <cstddef>

#include "run_summary.h"

class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class QTimer;
class QValueAxis;

namespace buoyancy {
class FormCore;
}

// "Run data": the companion window beside the main one. A chart of the ball's height and
// velocity against simulated time with the liquid surface as a line, the current values and
// state, the chart in words (peak, settled level, the last rows as a table) and Save... for the
// record as CSV or JSON. It only reads the form core; the main window is not touched. Redrawn
// at most RefreshMs apart, and not at all while hidden.
class RunDataWindow : public QWidget {
 public:
  static constexpr int RefreshMs = 100;
  // Rows the table keeps; points a curve keeps before it thins them to every other one.
  static constexpr int TableRows = 6;
  static constexpr int MaxPoints = 2000;

  // A window of its own, owned by `owner` (the main window), reading `core`; both outlive it.
  RunDataWindow(QWidget* owner, const buoyancy::FormCore& core);

  QChartView* Chart() const { return FChart; }
  QTableWidget* LastRows() const { return FTable; }
  QLabel* Summary() const { return FSummary; }
  QLabel* Note() const { return FNote; }
  QPushButton* SaveButton() const { return FSave; }
  // Takes in what the record gained since the last refresh (the timer calls it).
  void Refresh();
  // Writes the record to `path`, as JSON when `json`, with %La reals when `exact`; false with
  // the reason in `error`.
  bool SaveTo(const QString& path, bool json, bool exact, QString& error) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Save();
  void Retranslate();
  void Restart();

  const buoyancy::FormCore& FCore;
  QTimer* FTimer;
  QChartView* FChart;
  QLineSeries* FHeight;
  QLineSeries* FVelocity;
  QLineSeries* FSurface;
  QValueAxis* FTimeAxis;
  QValueAxis* FHeightAxis;
  QValueAxis* FVelocityAxis;
  QLabel* FValues[4];  // time, height, velocity, state
  QLabel* FValueNames[4];
  QLabel* FSummary;
  QLabel* FNote;
  QLabel* FTableName;
  QTableWidget* FTable;
  QPushButton* FSave;
  buoyancy::RunSummary FRunSummary;
  int FRun = 0;
  std::size_t FRowsDrawn = 0;  // rows of the run taken into the curves
  std::size_t FStride = 1;     // every FStride-th row is a point
  double FLowVelocity = 0;
  double FHighVelocity = 0;
};
