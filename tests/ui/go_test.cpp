#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <iterator>
#include <string>
#include <vector>

#include "box_driver.h"
#include "drawing_surface.h"
#include "extended_literal.h"
#include "window_fixture.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;

// Every box is captioned with the title derived from this executable's name.
const QString Title = QStringLiteral("ui_tests");

const QString RadiusShown =
    QStringLiteral("error, incorrect size, \n please insert new number <=0,5");
const QString MassShown = QStringLiteral("Mass cant be negative");
const QString DensityShown = QStringLiteral("Cant be negative or equval 0");

TEST_F(WindowTest, GoWithTheDefaultsFloatsTheBallAtTheSurface) {
  EXPECT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  EXPECT_TRUE(form->Timer4->isActive());
  EXPECT_EQ(form->Edit1->text(), "1000");
  EXPECT_EQ(form->Edit2->text(), "0.15");
  EXPECT_EQ(form->Edit3->text(), "5");
  ASSERT_TRUE(WaitFor([&] { return form->Timer7->isActive(); }))
      << "the ball never rose above 9; height " << form->Simulation().BallHeight.ToDouble();
  // The settling level climbs from 6 by 0.01 a tick up to the ball; from then on the ball
  // jitters about the surface.
  ASSERT_TRUE(WaitFor([&] { return form->Simulation().SettleLevel > Ext("7.9"); }, 20000));
  // Real timers interleave the two steps differently from run to run (and more so on a busy
  // machine), which moves where exactly the jitter settles: judge a second of it.
  double sum = 0;
  const int samples = 20;
  for (int i = 0; i < samples; ++i) {
    QTest::qWait(50);
    const double height = form->Simulation().BallHeight.ToDouble();
    EXPECT_GT(height, 7.5);
    EXPECT_LT(height, 8.3);
    sum += height;
  }
  EXPECT_NEAR(sum / samples, 8.0, 0.2);
}

// The window's two kinds of box, one case each: which values are out of range or refused is
// the parameter entry's (tests/simulation), shown here through the widgets.

// Each out-of-range value is reported in its own modal box, in the order radius, mass,
// density, and replaced; every field is written back in the program's number format.
TEST_F(WindowTest, RangeMessagesReportReplaceAndWriteBack) {
  Type(form->Edit1, "-1");
  Type(form->Edit2, "2");
  Type(form->Edit3, "-3");
  const std::vector<SeenBox> boxes =
      ClickServingBoxes(form->BitBtn1, {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Return});

  const QString messages[] = {RadiusShown, MassShown, DensityShown};
  ASSERT_EQ(boxes.size(), std::size(messages));
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].text, messages[i]);
    EXPECT_EQ(boxes[i].title, Title);
    EXPECT_EQ(boxes[i].icon, QMessageBox::NoIcon);
    EXPECT_TRUE(boxes[i].okOnly);
    EXPECT_TRUE(boxes[i].modal);
  }
  EXPECT_EQ(form->Edit1->text(), "1000");
  EXPECT_EQ(form->Edit2->text(), "0.5");
  EXPECT_EQ(form->Edit3->text(), "5");
  EXPECT_EQ(form->Simulation().BallRadius, Ext("0.5"));
  EXPECT_EQ(form->Simulation().BallMass, Extended(5));
  EXPECT_EQ(form->Simulation().LiquidDensity, Extended(1000));
  EXPECT_TRUE(form->Timer4->isActive());
}

// A text that is not a number shows the error box and changes nothing: no value stored, no
// field rewritten, no run started.
TEST_F(WindowTest, ARefusedTextShowsTheErrorAndChangesNothing) {
  Type(form->Edit1, "1000");
  Type(form->Edit2, "0.15");
  Type(form->Edit3, "abc");
  const std::vector<SeenBox> boxes = ClickServingBoxes(form->BitBtn1, {Qt::Key_Return});

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            QStringLiteral(u"'\u2068abc\u2069' is not a valid floating point value."));
  EXPECT_EQ(boxes[0].title, Title);
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes[0].okOnly);
  EXPECT_EQ(form->Edit1->text(), "1000");
  EXPECT_EQ(form->Edit2->text(), "0.15");
  EXPECT_EQ(form->Edit3->text(), "abc");
  EXPECT_EQ(form->Simulation().LiquidDensity, Extended(0));
  EXPECT_EQ(form->Simulation().BallRadius, Extended(0));
  EXPECT_EQ(form->Simulation().BallMass, Extended(0));
  EXPECT_FALSE(form->Timer4->isActive());
}

TEST_F(WindowTest, RestartStopsTheRunAndPutsTheBallBack) {
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  ASSERT_TRUE(WaitFor([&] { return form->Simulation().BallHeight > Extended(1); }));
  Type(form->Edit3, "6");

  QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
  EXPECT_FALSE(form->Timer4->isActive());
  EXPECT_FALSE(form->Timer7->isActive());
  EXPECT_EQ(form->Simulation().BallHeight, buoyancy::StartHeight);
  EXPECT_EQ(form->Simulation().Velocity, Extended(0));
  EXPECT_EQ(form->Simulation().BallMass, Extended(5)) << "Restart keeps the parameters";
  EXPECT_EQ(form->Edit3->text(), "6") << "Restart leaves the fields alone";
  QTest::qWait(100);
  EXPECT_EQ(form->Simulation().BallHeight, buoyancy::StartHeight) << "no step after Restart";
}

// While a message is open its own loop keeps the steps and the paints going, with the
// parameters the run already had.
TEST_F(WindowTest, StepsAndPaintsGoOnWhileABoxIsOpen) {
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  ASSERT_TRUE(WaitFor([&] { return form->Simulation().BallHeight > Ext("0.5"); }));

  struct {
    int paints = 0;
  } counter;
  QObject::connect(form->Surface(), &buoyancy::DrawingSurface::FrameSwapped,
                   [&] { ++counter.paints; });

  Extended before{};
  Extended after{};
  Extended radiusMeanwhile{};
  int paintsMeanwhile = 0;
  Type(form->Edit2, "0.9");
  const auto boxes = ClickServingBoxes(form->BitBtn1, {Qt::Key_Return}, [&] {
    before = form->Simulation().BallHeight;
    const int paintsBefore = counter.paints;
    QTest::qWait(300);
    after = form->Simulation().BallHeight;
    paintsMeanwhile = counter.paints - paintsBefore;
    radiusMeanwhile = form->Simulation().BallRadius;
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(before, after);
  EXPECT_GT(paintsMeanwhile, 5);
  EXPECT_EQ(radiusMeanwhile, Ext("0.15")) << "the oversized radius waits for the box to close";
  EXPECT_EQ(form->Simulation().BallRadius, Ext("0.5"));
}

// Go! during a run switches on the immersion timer that is already running: its period goes
// on undisturbed (pressing Go! more often than every 20 ms would otherwise hold off every step).
TEST_F(WindowTest, GoDuringARunKeepsTheImmersionPeriod) {
  form->BitBtn1->click();
  ASSERT_TRUE(form->Timer4->isActive());
  // No events are handled meanwhile, so the timer cannot tick: 8 ms of its period are left.
  QThread::msleep(12);
  const int left = form->Timer4->remainingTime();
  ASSERT_LE(left, 8);
  form->BitBtn1->click();
  EXPECT_LE(form->Timer4->remainingTime(), left);
}

// Writing back the text a field already holds leaves the field alone: the caret stays where
// the user put it and the undo history survives.
TEST_F(WindowTest, GoLeavesAnUnchangedFieldsCaretAndUndoAlone) {
  Type(form->Edit1, "1000");
  form->Edit1->setCursorPosition(1);
  ASSERT_TRUE(form->Edit1->isUndoAvailable());
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  EXPECT_EQ(form->Edit1->text(), "1000");
  EXPECT_EQ(form->Edit1->cursorPosition(), 1);
  EXPECT_TRUE(form->Edit1->isUndoAvailable());
}

// A range message sits in the middle of the screen, belongs to the window and offers no
// minimise button of its own.
TEST_F(WindowTest, MessageBoxCentredOnTheScreenAndOwnedByTheWindow) {
  Type(form->Edit3, "0");
  QRect box;
  QRect screen;
  QWindow* owner = nullptr;
  Qt::WindowFlags flags;
  const auto boxes = ClickServingBoxes(form->BitBtn1, {}, [&] {
    auto* open = QApplication::activeModalWidget();
    screen = open->screen()->geometry();
    // The box is placed as it is mapped; its geometry follows once the X server has moved it.
    WaitFor(
        [&] { return (open->frameGeometry().center() - screen.center()).manhattanLength() <= 2; });
    box = open->frameGeometry();
    owner = open->windowHandle()->transientParent();
    flags = open->windowFlags();
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_LE((box.center() - screen.center()).manhattanLength(), 2)
      << "box at " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
  EXPECT_EQ(owner, form->windowHandle());
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
}

class LocaleTest : public testing::Test {
 protected:
  void TearDown() override {
    QLocale::setDefault(saved_);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
  }
  static void SwitchTo(const QLocale& locale) {
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
  }
  QLocale saved_;
};

// The default radius is written so that it reads back under the locale the program starts
// with; Go! with untouched fields shows nothing.
TEST_F(LocaleTest, DefaultRadiusReadsUnderTheStartingLocale) {
  for (const auto& [locale, radius] :
       {std::pair{QLocale(QLocale::C), "0.15"},
        std::pair{QLocale(QLocale::German, QLocale::Germany), "0,15"},
        std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "0.15"}}) {
    QLocale::setDefault(locale);
    TForm1 form;
    form.show();
    EXPECT_EQ(form.Edit2->text(), radius);
    EXPECT_TRUE(ClickServingBoxes(form.BitBtn1).empty()) << radius;
    EXPECT_EQ(form.Edit2->text(), radius);
    EXPECT_EQ(form.Simulation().BallRadius, Ext("0.15"));
  }
}

TEST_F(LocaleTest, ALocaleChangeSwitchesTheSeparator) {
  QLocale::setDefault(QLocale(QLocale::C));
  TForm1 form;
  form.show();
  SwitchTo(QLocale(QLocale::German, QLocale::Germany));
  Type(form.Edit2, "0,3");
  ASSERT_TRUE(ClickServingBoxes(form.BitBtn1).empty());
  EXPECT_EQ(form.Edit2->text(), "0,3");
  EXPECT_EQ(form.Simulation().BallRadius, Ext("0.3"));

  SwitchTo(QLocale(QLocale::C));
  const auto boxes = ClickServingBoxes(form.BitBtn1, {Qt::Key_Return});
  ASSERT_EQ(boxes.size(), 1u) << "a comma no longer reads under a point locale";
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
}

}  // namespace
