// The window under Qt's wayland platform, on weston's headless compositor (started by
// on_desktop.sh): the picture is drawn behind the panel, judged from weston's own screenshot.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "box_driver.h"
#include "picture.h"
#include "window_fixture.h"

namespace {

// The whole output as weston shows it (weston-screenshooter, which weston's --debug allows).
QImage Screenshot() {
  QTemporaryDir dir;
  QProcess shooter;
  shooter.setWorkingDirectory(dir.path());
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return {};
  const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
  return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.front()));
}

// The first screenshot, taken again and again for up to 10 s, for which `shows` holds, or the
// last one taken. weston shows a frame some time after the program has presented it, longer
// on a busy machine.
template <typename Shows>
QImage ScreenshotShowing(Shows shows) {
  QImage shot;
  // The caller judges the shot either way, and says what it lacks.
  static_cast<void>(
      QTest::qWaitFor([&] { return !(shot = Screenshot()).isNull() && shows(shot); }, 10000));
  return shot;
}

// The picture's clear colour as weston's screenshot gives it (its red within a few units).
bool IsPictureBackground(const QColor& c) { return Near(c, 77, 128, 128, 3); }

// The bounding box of the picture's background colour on the screenshot.
QRect BackgroundBox(const QImage& shot) {
  QRect box;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (IsPictureBackground(shot.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// Pixels in `box` that are not the picture's background.
int DrawnPixels(const QImage& shot, const QRect& box) {
  int drawn = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (!IsPictureBackground(shot.pixelColor(x, y))) ++drawn;
  return drawn;
}

TEST_F(WindowTest, PictureDrawnBehindThePanel) {
  ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
  buoyancy::PictureSurface* picture = form->DeviceContext();
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(form->Surface(), nullptr) << "no native window on wayland";
  ASSERT_TRUE(WaitFor([&] { return picture->PresentedFrames() >= 3; }));

  // The screenshot is in the output's device pixels, the widgets in the desktop's.
  const qreal scale = form->devicePixelRatioF();
  const auto device = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
  QWidget* viewport = form->ScrollArea()->viewport();
  const int panelTop = form->Panel1->mapTo(viewport, QPoint()).y();
  const QImage still = ScreenshotShowing([&](const QImage& shot) {
    return std::abs(BackgroundBox(shot).height() - device(panelTop)) <= 2;
  });
  ASSERT_FALSE(still.isNull()) << "no screenshot from weston";
  const QRect box = BackgroundBox(still);
  // The picture fills the width inside the scroll bar; the panel hides its bottom.
  EXPECT_NEAR(box.width(), device(viewport->width()), 2);
  EXPECT_NEAR(box.height(), device(panelTop), 2);
  // The vessel's lines where the view puts them in a viewport of the whole picture's device
  // pixels, with the aspect ratio of the window's frame.
  const QRect outer = form->frameGeometry();
  const ViewMapping map{device(form->Picture()->width()), device(form->Picture()->height()),
                        static_cast<double>(outer.width()) / outer.height()};
  const QImage shown = still.copy(QRect(box.topLeft(), QSize(map.width, map.height)));
  const auto drawnNear = [&](int column, int row) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (!IsPictureBackground(shown.pixelColor(column + dx, row + dy))) return true;
    return false;
  };
  const int middle = static_cast<int>(map.Column(2.5));
  for (double y : {0.0, 8.0}) {
    const int row = static_cast<int>(map.Row(y));
    EXPECT_TRUE(drawnNear(middle, row)) << "no line at y " << y << ", row " << row;
    EXPECT_TRUE(IsPictureBackground(shown.pixelColor(middle, row - 4))) << "above y " << y;
    EXPECT_TRUE(IsPictureBackground(shown.pixelColor(middle, row + 4))) << "below y " << y;
  }
  for (double x : {-5.0, 5.0}) {
    const int column = static_cast<int>(map.Column(x));
    EXPECT_TRUE(drawnNear(column, static_cast<int>(map.Row(5.0)))) << "no wall at x " << x;
  }
  // The panel in front of the picture: its grey right below, with its labels (weston's red
  // within a few units, as the picture's).
  int grey = 0;
  for (int x = box.left(); x <= box.right(); ++x)
    if (Near(still.pixelColor(x, box.bottom() + device(4)), 180, 180, 180, 4)) ++grey;
  EXPECT_GT(grey, box.width() * 3 / 4);

  // Go! brings the ball up: more is drawn in the picture than before.
  form->BitBtn1->click();
  const int frames = picture->PresentedFrames();
  ASSERT_TRUE(WaitFor([&] { return picture->PresentedFrames() >= frames + 10; }));
  const int before = DrawnPixels(still, box);
  const QImage moving =
      ScreenshotShowing([&](const QImage& shot) { return DrawnPixels(shot, box) > before + 15; });
  ASSERT_FALSE(moving.isNull());
  if (const char* keep = std::getenv("BUOYANCY_KEEP_SCREENSHOTS")) {
    still.save(QString::fromUtf8(keep) + QStringLiteral("/still.png"));
    moving.save(QString::fromUtf8(keep) + QStringLiteral("/moving.png"));
  }
  // The ball, 0.15 m across, is a small disc at the vessel's bottom.
  EXPECT_GT(DrawnPixels(moving, box), before + 15) << "no ball drawn";
}

// The picture's size in device pixels is that of the buffer Qt has it drawn into, on a scaled
// output too. (What is drawn does not show a wrong size: Qt sets the viewport to the whole
// buffer before every paint.)
TEST_F(WindowTest, PictureSizedInDevicePixels) {
  auto* composed = qobject_cast<QOpenGLWidget*>(form->Picture());
  ASSERT_NE(composed, nullptr);
  buoyancy::PictureSurface* picture = form->DeviceContext();
  ASSERT_TRUE(WaitFor([&] { return picture->PresentedFrames() >= 1; }));
  const QSize buffer = composed->grabFramebuffer().size();
  EXPECT_EQ(picture->PixelWidth(), buffer.width());
  EXPECT_EQ(picture->PixelHeight(), buffer.height());
  const qreal scale = composed->devicePixelRatioF();
  EXPECT_EQ(buffer.width(), static_cast<int>(std::lround(composed->width() * scale)));
  EXPECT_EQ(buffer.height(), static_cast<int>(std::lround(composed->height() * scale)));
}

// Whether `part` appears in `shot` pixel for pixel, each channel within `tolerance`, but for
// a hundredth of its pixels (where weston's sampling may round an edge differently).
bool Shows(const QImage& shot, const QImage& part, int tolerance = 8) {
  const QImage s = shot.convertToFormat(QImage::Format_RGB32);
  const QImage p = part.convertToFormat(QImage::Format_RGB32);
  if (p.isNull() || p.width() > s.width() || p.height() > s.height()) return false;
  const auto near = [&](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
  };
  const int allowed = p.width() * p.height() / 100;
  for (int y = 0; y + p.height() <= s.height(); ++y) {
    for (int x = 0; x + p.width() <= s.width(); ++x) {
      int off = 0;
      for (int v = 0; v < p.height() && off <= allowed; ++v) {
        const auto* row = reinterpret_cast<const QRgb*>(s.constScanLine(y + v)) + x;
        const auto* want = reinterpret_cast<const QRgb*>(p.constScanLine(v));
        for (int u = 0; u < p.width() && off <= allowed; ++u)
          if (!near(row[u], want[u])) ++off;
      }
      if (off <= allowed) return true;
    }
  }
  return false;
}

// A message box offers the user only its close button, and its whole caption: Qt's own
// frame, which adds minimise and maximise and cuts the caption between them, is left off, and
// the box frames itself. Judged from the box's buttons and from weston's screenshot.
TEST_F(WindowTest, MessageBoxOffersOnlyCloseWithItsWholeCaption) {
  // Typed keys would crash Qt here: weston's headless seat has no keyboard.
  form->Edit2->setText(QStringLiteral("0.9"));
  QImage shot;
  QImage bar;
  bool closedByItsButton = false;
  const auto boxes = ClickServingBoxes(form->BitBtn1, {}, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_TRUE(box->windowHandle()->frameMargins().isNull()) << "Qt frames the box";
    // What the frame offers: every button beside the box's own OK.
    QList<QAbstractButton*> offered;
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
      if (!box->buttons().contains(button)) offered << button;
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.front()->accessibleName(), QStringLiteral("Close"));
    const auto* caption = box->findChild<QLabel*>(QStringLiteral("caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), box->windowTitle());
    EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    EXPECT_TRUE(box->rect().contains(QRect(caption->mapTo(box, QPoint()), caption->size())));
    // The caption bar on the screen as the box draws it.
    QWidget* captionBar = caption->parentWidget();
    QTest::qWait(300);
    bar = captionBar->grab().toImage();
    shot = Screenshot();
    if (const char* keep = std::getenv("BUOYANCY_KEEP_SCREENSHOTS")) {
      shot.save(QString::fromUtf8(keep) + QStringLiteral("/box.png"));
      bar.save(QString::fromUtf8(keep) + QStringLiteral("/bar.png"));
    }
    offered.front()->click();
    closedByItsButton = WaitFor([&] { return !box->isVisible(); });
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().title, QStringLiteral("ui_wayland_tests"));
  EXPECT_TRUE(closedByItsButton) << "the close button left the box open";
  ASSERT_FALSE(shot.isNull()) << "no screenshot from weston";
  EXPECT_TRUE(Shows(shot, bar)) << "the caption bar is not on the screen";
}

// Maximise fills the output, asked for by the program or by the maximise button Qt draws in
// the frame (which sets the states of the window, not of the widget, and so reaches the
// widget only after the compositor's answer), and restore brings the size back. A size
// bound kept on the window while the compositor maximises it breaks the second way: Qt then
// answers a maximised configure with the bound size, a protocol error that ends the program.
TEST_F(WindowTest, MaximiseAndRestore) {
  const QSize size = form->size();
  QWindow* window = form->windowHandle();
  ASSERT_NE(window, nullptr);
  const QSize output = form->screen()->size();
  const struct {
    const char* by;
    std::function<void(Qt::WindowState)> show;
  } ways[] = {
      {"the frame's button", [&](Qt::WindowState state) { window->setWindowStates(state); }},
      {"the program", [&](Qt::WindowState state) { form->setWindowState(state); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.by);
    way.show(Qt::WindowMaximized);
    ASSERT_TRUE(WaitFor([&] {
      return form->frameGeometry().width() == output.width() && form->height() > size.height();
    })) << "not maximised: "
        << form->frameGeometry().width() << "x" << form->height();

    way.show(Qt::WindowNoState);
    ASSERT_TRUE(WaitFor([&] { return form->size() == size; }))
        << "not restored: " << form->width() << "x" << form->height();
  }
}

}  // namespace
