/*
 * Shows a run while it goes on, as curves, current values, a summary and a table of the last rows,
 * and saves the record on request. While the window is visible a timer calls Refresh, which reads
 * the record from FCore and adds only the rows not drawn yet. Refresh calls Restart when the
 * record no longer continues what is drawn. FRun, FRowsDrawn, FStride and the two velocity
 * extremes carry the drawing from one refresh to the next. Fixed texts are set apart from this, by
 * Retranslate.
 */
#include "run_data_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "form_core.h"
#include "number_text.h"
#include "record_text.h"
#include "run_data_texts.h"
#include "spoken_state.h"

namespace {

// Translates at the moment of the call, so a text already given to a widget has to be set again
// after a change of language.
QString Tr(const char* text) { return QCoreApplication::translate(buoyancy::RunDataContext, text); }

QPen Pen(const QColor& color, qreal width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(color, width, style);
  // A cosmetic pen keeps its width in pixels whatever scaling the painter applies.
  pen.setCosmetic(true);
  return pen;
}

// The vessel's walls reach this high: the height axis shows at least the whole vessel.
constexpr double VesselTop = 10;

}  // namespace

RunDataWindow::RunDataWindow(QWidget* owner, const buoyancy::FormCore& core)
    : QWidget(owner, Qt::Window), FCore(core) {
  // The series and axes are made without a parent: the chart takes them over in addSeries and
  // addAxis, and the chart view takes the chart. The members are only pointers for later updates.
  FHeight = new QLineSeries;
  FVelocity = new QLineSeries;
  FSurface = new QLineSeries;
  FHeight->setPen(Pen(QColor(0, 90, 200), 2));
  FVelocity->setPen(Pen(QColor(200, 80, 0), 1.5));
  FSurface->setPen(Pen(QColor(0, 150, 150), 1.5, Qt::DashLine));
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  FTimeAxis = new QValueAxis;
  FHeightAxis = new QValueAxis;
  FVelocityAxis = new QValueAxis;
  chart->addAxis(FTimeAxis, Qt::AlignBottom);
  chart->addAxis(FHeightAxis, Qt::AlignLeft);
  chart->addAxis(FVelocityAxis, Qt::AlignRight);
  for (QLineSeries* series : {FSurface, FHeight, FVelocity}) {
    // A series must be in the chart before an axis is attached to it, and the axis must be there
    // too, hence the order. The surface is a height, so it shares the left axis; only velocity
    // uses the right one.
    chart->addSeries(series);
    series->attachAxis(FTimeAxis);
    series->attachAxis(series == FVelocity ? FVelocityAxis : FHeightAxis);
  }
  FChart = new QChartView(chart, this);
  FChart->setMinimumSize(600, 340);
  FChart->setFocusPolicy(Qt::NoFocus);

  auto* values = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    FValueNames[i] = new QLabel(this);
    FValues[i] = new QLabel(this);
    FValues[i]->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FValueNames[i]->setBuddy(FValues[i]);
    values->addWidget(FValueNames[i], i, 0);
    values->addWidget(FValues[i], i, 1);
  }
  values->setColumnStretch(1, 1);
  FSummary = new QLabel(this);
  FSummary->setWordWrap(true);
  FSummary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Set after the interaction flags, because setting those changes the focus policy too, to one
  // that Tab passes over.
  FSummary->setFocusPolicy(Qt::StrongFocus);
  FNote = new QLabel(this);
  FNote->setWordWrap(true);
  FNote->setFocusPolicy(Qt::StrongFocus);
  FNote->hide();
  FTableName = new QLabel(this);
  FTable = new QTableWidget(0, 4, this);
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves on to Save...; the arrow keys move between the cells.
  FTable->setTabKeyNavigation(false);
  FTable->verticalHeader()->hide();
  FTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  // All of the last rows in view, no scrolling.
  FTable->setMinimumHeight(FTable->horizontalHeader()->sizeHint().height() +
                           TableRows * FTable->verticalHeader()->defaultSectionSize() +
                           2 * FTable->frameWidth() + 2);
  FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  FTableName->setBuddy(FTable);
  FSave = new QPushButton(this);
  connect(FSave, &QPushButton::clicked, this, [this] { Save(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FChart, 1);
  layout->addLayout(values);
  layout->addWidget(FSummary);
  layout->addWidget(FNote);
  layout->addWidget(FTableName);
  layout->addWidget(FTable);
  layout->addWidget(FSave, 0, Qt::AlignLeft);
  // The calls chain pairwise into summary, note, table, button. The note stays in the chain while
  // hidden, and Tab skips it until it is shown.
  setTabOrder(FSummary, FNote);
  setTabOrder(FNote, FTable);
  setTabOrder(FTable, FSave);

  // Only set up here; showEvent starts it.
  FTimer = new QTimer(this);
  FTimer->setInterval(RefreshMs);
  connect(FTimer, &QTimer::timeout, this, [this] { Refresh(); });
  Retranslate();
  // Restart comes before the first Refresh, which compares with FRun and reads the height axis's
  // maximum.
  Restart();
  Refresh();
}

// Sets the texts that do not depend on the run. The state, the summary and the note are composed
// in Refresh and so change language at the next refresh.
void RunDataWindow::Retranslate() {
  setWindowTitle(Tr(buoyancy::RunDataTitle));
  const char* names[4] = {buoyancy::TimeLabel, buoyancy::HeightLabel, buoyancy::VelocityLabel,
                          buoyancy::StateLabel};
  for (int i = 0; i < 4; ++i) FValueNames[i]->setText(Tr(names[i]));
  FHeight->setName(Tr(buoyancy::HeightLabel));
  FVelocity->setName(Tr(buoyancy::VelocityLabel));
  FSurface->setName(Tr(buoyancy::SurfaceLabel));
  FTimeAxis->setTitleText(Tr(buoyancy::TimeLabel));
  FHeightAxis->setTitleText(Tr(buoyancy::HeightLabel));
  FVelocityAxis->setTitleText(Tr(buoyancy::VelocityLabel));
  FChart->setAccessibleName(Tr(buoyancy::ChartName));
  FTableName->setText(Tr(buoyancy::LastRowsLabel));
  FTable->setAccessibleName(Tr(buoyancy::LastRowsLabel));
  FTable->setHorizontalHeaderLabels({Tr(buoyancy::StepLabel), Tr(buoyancy::TimeLabel),
                                     Tr(buoyancy::HeightLabel), Tr(buoyancy::VelocityLabel)});
  FSave->setText(Tr(buoyancy::SaveLabel));
}

// Empties the curves and takes the record's present run as the one drawn. The labels, the table
// and FRunSummary are left alone, since Refresh brings them up to date right afterwards.
void RunDataWindow::Restart() {
  FRun = FCore.Record().RunNumber();
  FRowsDrawn = 0;
  FStride = 1;
  FLowVelocity = FHighVelocity = 0;
  FHeight->clear();
  FVelocity->clear();
  FSurface->clear();
  FTimeAxis->setRange(0, 1);
  FHeightAxis->setRange(0, VesselTop);
  FVelocityAxis->setRange(-1, 1);
}

void RunDataWindow::Refresh() {
  const buoyancy::RunRecord& record = FCore.Record();
  const std::string& separator = FCore.DecimalSeparator();
  const auto text = [&](buoyancy::Extended value) {
    return QString::fromStdString(buoyancy::FloatToText(value, separator));
  };
  // A lower row count under the same run number also means the drawn rows are gone; without that
  // test the loop below would add nothing and the old curves would stay.
  if (record.RunNumber() != FRun || record.RowCount() < FRowsDrawn) Restart();

  // The new rows, every FStride-th a point; past MaxPoints a curve keeps every other one.
  QList<QPointF> heights;
  QList<QPointF> velocities;
  // Starting from the axis's present maximum, the height range never shrinks within a run, even
  // when later rows are lower.
  double highest = FHeightAxis->max();
  for (; FRowsDrawn < record.RowCount(); ++FRowsDrawn) {
    // The row's index in the record decides, not its place in this batch, so the spacing stays
    // even across refreshes: with a stride of 4, rows 0, 4, 8 and so on become points.
    if (FRowsDrawn % FStride != 0) continue;
    const buoyancy::RecordRow row = record.Row(FRowsDrawn);
    const double t = (buoyancy::Extended(row.Step) * row.State.TimeStep).ToDouble();
    const double h = row.State.BallHeight.ToDouble();
    const double v = row.State.Velocity.ToDouble();
    // An infinite or NaN value would spoil the axis range, so it gets no point, though the table
    // still shows it. Height and velocity are tested separately, so the two curves can differ in
    // length.
    if (std::isfinite(h)) {
      heights.append(QPointF(t, h));
      highest = std::max(highest, h);
    }
    if (std::isfinite(v)) {
      velocities.append(QPointF(t, v));
      FLowVelocity = std::min(FLowVelocity, v);
      FHighVelocity = std::max(FHighVelocity, v);
    }
  }
  if (!heights.isEmpty()) FHeight->append(heights);
  if (!velocities.isEmpty()) FVelocity->append(velocities);
  // Both curves are thinned together because they share FStride. With a stride of 1 and no value
  // left out, the points of rows 0, 1, 2, 3, 4 become 0, 2, 4, which are the rows a stride of 2
  // would have picked. There is one halving per refresh, so a very long batch may need several
  // refreshes to come under MaxPoints.
  if (FHeight->count() > MaxPoints || FVelocity->count() > MaxPoints) {
    for (QLineSeries* series : {FHeight, FVelocity}) {
      const QList<QPointF> all = series->points();
      QList<QPointF> kept;
      for (qsizetype i = 0; i < all.size(); i += 2) kept.append(all[i]);
      series->replace(kept);
    }
    FStride *= 2;
  }

  const std::size_t rows = record.RowCount();
  const buoyancy::Extended timeStep = FCore.Simulation().TimeStep;
  const buoyancy::Extended now = buoyancy::Extended(static_cast<long long>(rows)) * timeStep;
  // Without rows the axes keep the ranges Restart gave them, and no surface line is drawn.
  if (rows > 0) {
    // Round ticks; the curves reach the right edge only as the axis next widens.
    FTimeAxis->setRange(0, std::max(1.0, now.ToDouble()));
    FTimeAxis->applyNiceNumbers();
    // Drawn only after the time axis has its rounded end, so that the line spans the full width:
    // an end of 9.3, say, may have become 10.
    FSurface->replace({QPointF(0, buoyancy::SurfaceHeight.ToDouble()),
                       QPointF(FTimeAxis->max(), buoyancy::SurfaceHeight.ToDouble())});
    FHeightAxis->setRange(0, highest);
    FHeightAxis->applyNiceNumbers();
    // The axis covers at least -1 to 1: extremes of -0.4 and 2.5 give -1 to 2.5 before rounding.
    FVelocityAxis->setRange(std::min(-1.0, FLowVelocity), std::max(1.0, FHighVelocity));
    FVelocityAxis->applyNiceNumbers();
  }

  const buoyancy::SimulationState& state = FCore.Simulation();
  // In the same order as the names in Retranslate: time, height, velocity, state. The state
  // sentence is looked up in its own translation context, not through Tr.
  const QString current[4] = {
      text(now), text(state.BallHeight), text(state.Velocity),
      QCoreApplication::translate(buoyancy::SpokenStateContext, FCore.StateSentence().c_str())};
  // Written only where the text differs, so a selection the user made in a label survives
  // refreshes that change nothing.
  for (int i = 0; i < 4; ++i)
    if (FValues[i]->text() != current[i]) FValues[i]->setText(current[i]);

  // Must precede the questions below, which are answered from what the summary has taken in so
  // far.
  FRunSummary.Update(record);
  QString summary = Tr(buoyancy::NoRunYet);
  if (FRunSummary.HasRows()) {
    summary = Tr(buoyancy::PeakSentence)
                  .arg(text(FRunSummary.PeakHeight()), text(FRunSummary.PeakTime()));
    if (FRunSummary.Settled())
      summary += ' ' + Tr(buoyancy::SettledSentence).arg(text(FRunSummary.SettledLevel()));
  }
  if (FSummary->text() != summary) FSummary->setText(summary);
  FNote->setVisible(record.Full());
  if (record.Full()) FNote->setText(Tr(buoyancy::RecordFullNote).arg(rows));

  const int shown = static_cast<int>(std::min<std::size_t>(rows, TableRows));
  // Also drops rows left over from a longer run before.
  FTable->setRowCount(shown);
  for (int r = 0; r < shown; ++r) {
    // Oldest first, the newest at the bottom: with 100 rows and 10 shown, r = 0 reads row 90 and r
    // = 9 reads row 99.
    const buoyancy::RecordRow row = record.Row(rows - static_cast<std::size_t>(shown - r));
    const QString cells[4] = {QString::number(row.Step),
                              text(buoyancy::Extended(row.Step) * row.State.TimeStep),
                              text(row.State.BallHeight), text(row.State.Velocity)};
    for (int c = 0; c < 4; ++c) {
      QTableWidgetItem* item = FTable->item(r, c);
      // Cells are made once, owned by the table, and reused at later refreshes.
      if (item == nullptr) FTable->setItem(r, c, item = new QTableWidgetItem);
      if (item->text() != cells[c]) item->setText(cells[c]);
    }
  }
}

bool RunDataWindow::SaveTo(const QString& path, bool json, bool exact, QString& error) const {
  const std::string text = json ? buoyancy::RecordJson(FCore.Record(), exact)
                                : buoyancy::RecordCsv(FCore.Record(), exact);
  QFile file(path);
  // The flush belongs to the test because QFile buffers what is written: a full disk may show only
  // there. `error` is set only on failure.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.flush()) {
    error = file.errorString();
    return false;
  }
  return true;
}

void RunDataWindow::Save() {
  // The choice is recognised below by comparing these translated texts, so the four must differ
  // from one another in each language.
  const QString filters[4] = {Tr(buoyancy::CsvFilter), Tr(buoyancy::JsonFilter),
                              Tr(buoyancy::ExactCsvFilter), Tr(buoyancy::ExactJsonFilter)};
  // Preselects plain CSV in the dialog, matching the suggested file name.
  QString chosen = filters[0];
  const QString path = QFileDialog::getSaveFileName(
      this, Tr(buoyancy::SaveCaption), QStringLiteral("run.csv"),
      QStringList(std::begin(filters), std::end(filters)).join(";;"), &chosen);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  const bool json = chosen == filters[1] || chosen == filters[3];
  const bool exact = chosen == filters[2] || chosen == filters[3];
  QString error;
  // Path and reason go into the message by a single arg call, so a "%2" within the path is not
  // taken for a place to fill.
  if (!SaveTo(path, json, exact, error))
    QMessageBox::warning(this, windowTitle(), Tr(buoyancy::SaveFailed).arg(path, error));
}

// Refreshes at once instead of waiting for the first tick. Rows recorded while the window was
// hidden are caught up here, as FRowsDrawn kept its place.
void RunDataWindow::showEvent(QShowEvent* event) {
  Refresh();
  FTimer->start();
  QWidget::showEvent(event);
}

void RunDataWindow::hideEvent(QHideEvent* event) {
  FTimer->stop();
  QWidget::hideEvent(event);
}

// Qt sends LanguageChange when a translator is installed or removed, so an open window follows the
// new language.
void RunDataWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}
