/*
 * Turns a PlotRequest into the bytes of an SVG or PNG picture held in memory. DrawChart makes sure
 * an application object exists, has BuildChart fill a chart placed in a graphics scene, and
 * renders that scene through a painter. BuildChart measures the data before it creates the axes,
 * then hangs each curve on its axes. Series and axes pass to the chart when added, and the chart
 * to the scene, so nothing here is deleted by hand.
 */
#include "chart_export.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "simulation_state.h"

namespace buoyancy::trace {

namespace {

// Qt Charts draws through a QApplication; with no display the offscreen platform stands in.
std::unique_ptr<QApplication> EnsureApplication() {
  // Null means an application already exists and stays with its creator; otherwise the caller owns
  // the new one.
  if (QCoreApplication::instance() != nullptr) return nullptr;
  // Has to precede the QApplication constructor, which reads the variable; a platform the user has
  // set is kept.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QApplication keeps references to argc and argv for its whole life, which outlasts this call,
  // hence static.
  static int argc = 1;
  static char name[] = "buoyancy-trace";
  static char* argv[] = {name, nullptr};
  // Start-up chatter about the environment (no XDG_RUNTIME_DIR and the like) is no concern
  // of a command-line user; later warnings still reach standard error.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  return application;
}

// y needs at least as many values as x. Dropped points leave no gap: y of 1, inf, 3 at x of 0, 1,
// 2 becomes a straight line from (0, 1) to (2, 3).
QLineSeries* Curve(const QString& name, const std::vector<double>& x,
                   const std::vector<double>& y) {
  auto* series = new QLineSeries;
  series->setName(name);
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(x.size()));
  // A diverging run has infinities and NaNs, which have no place on an axis.
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::isfinite(y[i])) points.append(QPointF(x[i], y[i]));
  series->replace(points);
  return series;
}

QPen Pen(const QColor& color, qreal width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(color, width, style);
  pen.setCosmetic(true);
  return pen;
}

QValueAxis* Axis(const QString& title, double low, double high, bool nice = true) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  // Equal bounds leave nothing to scale, so 0 to 0 becomes 0 to 1.
  axis->setRange(low, high == low ? low + 1 : high);
  if (nice) axis->applyNiceNumbers();
  return axis;
}

// The axes must already be in the chart, and the series is added first, because attachAxis refuses
// either from outside the chart.
void Attach(QChart& chart, QLineSeries* series, QValueAxis* x, QValueAxis* y) {
  chart.addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// Widens the range and never narrows it: 0 to 8 with the values -1, inf, 9 becomes -1 to 9.
void Extend(double& low, double& high, const std::vector<double>& values) {
  for (const double v : values) {
    if (!std::isfinite(v)) continue;
    low = std::min(low, v);
    high = std::max(high, v);
  }
}

void BuildChart(QChart& chart, const PlotRequest& request) {
  chart.setTitle(QString::fromStdString(request.Title));
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.legend()->setAlignment(Qt::AlignBottom);

  double endTime = 0;
  double lowHeight = 0;
  double highHeight = SurfaceHeight.ToDouble();
  double lowVelocity = 0;
  double highVelocity = 0;
  for (const PlotRun& run : request.Runs) {
    if (!run.Time.empty()) endTime = std::max(endTime, run.Time.back());
    Extend(lowHeight, highHeight, run.Height);
    // A comparison draws heights alone, so the other values must not stretch its axis.
    if (!request.Compare) {
      Extend(lowHeight, highHeight, run.SettleLevel);
      Extend(lowVelocity, highVelocity, run.Velocity);
    }
  }
  auto* time = Axis("time (s)", 0, endTime, false);
  auto* height = Axis("height above the vessel bottom (m)", lowHeight, highHeight);
  chart.addAxis(time, Qt::AlignBottom);
  chart.addAxis(height, Qt::AlignLeft);

  auto* surface = new QLineSeries;
  surface->setName("liquid surface (8 m)");
  surface->append(0, SurfaceHeight.ToDouble());
  // The axis maximum rather than endTime: with an endTime of 0 the axis still runs to 1, and the
  // line with it.
  surface->append(time->max(), SurfaceHeight.ToDouble());
  surface->setPen(Pen(QColor(30, 110, 200), 1.5, Qt::DashLine));
  Attach(chart, surface, time, height);

  if (request.Compare) {
    for (const PlotRun& run : request.Runs) {
      auto* series = Curve(QString::fromStdString(run.Label), run.Time, run.Height);
      // Added before its pen is read, since adding is when the theme gives the series its colour.
      Attach(chart, series, time, height);
      QPen pen = series->pen();  // the theme's colour for this run
      pen.setWidthF(2);
      pen.setCosmetic(true);
      series->setPen(pen);
    }
    return;
  }

  auto* velocity = Axis("velocity, upward (m/s)", lowVelocity, highVelocity);
  chart.addAxis(velocity, Qt::AlignRight);
  const auto draw = [&](QLineSeries* series, const QPen& pen, QValueAxis* y) {
    series->setPen(pen);
    Attach(chart, series, time, y);
  };
  for (const PlotRun& run : request.Runs) {
    draw(Curve("height (m)", run.Time, run.Height), Pen(QColor(200, 40, 40), 2), height);
    draw(Curve("settle level (m)", run.Time, run.SettleLevel),
         Pen(QColor(230, 150, 0), 1.5, Qt::DotLine), height);
    draw(Curve("velocity (m/s)", run.Time, run.Velocity), Pen(QColor(40, 150, 60), 1), velocity);
  }
}

}  // namespace

bool ChartsAvailable() { return true; }

bool DrawChart(const PlotRequest& request, bool svg, std::string& bytes, std::string& error) {
  // Declared first so that it is destroyed last, after the scene and its chart.
  const auto application = EnsureApplication();
  QGraphicsScene scene;
  auto* chart = new QChart;
  scene.addItem(chart);  // the scene owns the chart
  chart->resize(ChartWidth, ChartHeight);
  BuildChart(*chart, request);
  QCoreApplication::processEvents();  // lets the chart lay itself out

  const QRectF area(0, 0, ChartWidth, ChartHeight);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  bool drawn = true;
  if (svg) {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(ChartWidth, ChartHeight));
    generator.setViewBox(area);
    generator.setTitle(QString::fromStdString(request.Title));
    QPainter painter;
    drawn = painter.begin(&generator);
    if (drawn) {
      scene.render(&painter, area, area);
      // Ending the painter writes the SVG document to the buffer, so it must come before the bytes
      // are read.
      drawn = painter.end();
    }
  } else {
    QImage image(ChartWidth, ChartHeight, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      scene.render(&painter, area, area);
    }
    drawn = image.save(&buffer, "PNG");
  }
  if (!drawn) {
    error = std::string("cannot draw the chart as ") + (svg ? "SVG" : "PNG");
    return false;
  }
  bytes = buffer.data().toStdString();
  return true;
}

}  // namespace buoyancy::trace
