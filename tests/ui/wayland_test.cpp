// The window under Qt's wayland platform, on weston's headless compositor (started by
// on_desktop.sh): the picture is drawn behind the panel, judged from weston's own screenshot.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWindow>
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
  QTest::qWait(300);

  const QImage still = Screenshot();
  ASSERT_FALSE(still.isNull()) << "no screenshot from weston";
  const QRect box = BackgroundBox(still);
  QWidget* viewport = form->ScrollArea()->viewport();
  // The picture fills the width inside the scroll bar; the panel hides its bottom.
  EXPECT_NEAR(box.width(), viewport->width(), 2);
  const int panelTop = form->Panel1->mapTo(viewport, QPoint()).y();
  EXPECT_NEAR(box.height(), panelTop, 2);
  // The vessel: the bottom's line in the ambient colour across the picture's middle.
  int vessel = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    if (Near(still.pixelColor(box.center().x(), y), 51, 36, 0, 3)) ++vessel;
  EXPECT_GE(vessel, 2) << "the bottom and the surface lines";
  // The panel in front of the picture: its grey right below, with its labels.
  int grey = 0;
  for (int x = box.left(); x <= box.right(); ++x)
    if (Near(still.pixelColor(x, box.bottom() + 4), 180, 180, 180, 2)) ++grey;
  EXPECT_GT(grey, box.width() * 3 / 4);

  // Go! brings the ball up: more is drawn in the picture than before.
  form->BitBtn1->click();
  const int frames = picture->PresentedFrames();
  ASSERT_TRUE(WaitFor([&] { return picture->PresentedFrames() >= frames + 10; }));
  const QImage moving = Screenshot();
  ASSERT_FALSE(moving.isNull());
  if (const char* keep = std::getenv("BUOYANCY_KEEP_SCREENSHOTS")) {
    still.save(QString::fromUtf8(keep) + QStringLiteral("/still.png"));
    moving.save(QString::fromUtf8(keep) + QStringLiteral("/moving.png"));
  }
  // The ball, 0.15 m across, is a small disc at the vessel's bottom.
  EXPECT_GT(DrawnPixels(moving, box), DrawnPixels(still, box) + 15) << "no ball drawn";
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
      {"the program", [&](Qt::WindowState state) { form->setWindowState(state); }},
      {"the frame's button", [&](Qt::WindowState state) { window->setWindowStates(state); }},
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
