// Hostile input as only the window sees it: what a field lets in (a long paste, typed control
// characters, a NUL from the clipboard) and that the window answers afterwards. How each text
// reads is the number text's and the parameter entry's own tests.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "box_driver.h"
#include "extended_literal.h"
#include "window_fixture.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;

using buoyancy::SimulationState;

// Anything but printable ASCII arrives as a key event carrying its character, as a keyboard
// layout or an input method delivers it.
void TypeCharacters(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  for (QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void Paste(QLineEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Failure output for long texts: the ends and the length.
std::string Shorten(const QString& text) {
  if (text.size() <= 80) return text.toStdString();
  return (text.left(30) + QStringLiteral("...") + text.right(45)).toStdString() + " (" +
         std::to_string(text.size()) + " characters)";
}

bool AllFinite(const SimulationState& s) {
  for (Extended v : {s.LiquidDensity, s.BallRadius, s.BallMass, s.BallVolume, s.BallHeight,
                     s.StepShift, s.Velocity, s.TimeStep, s.SettleLevel}) {
    if (!v.IsFinite()) return false;
  }
  return true;
}

std::string Describe(const SimulationState& s) {
  std::ostringstream os;
  os << "density " << s.LiquidDensity.ToDouble() << ", radius " << s.BallRadius.ToDouble()
     << ", mass " << s.BallMass.ToDouble() << ", volume " << s.BallVolume.ToDouble() << ", height "
     << s.BallHeight.ToDouble() << ", shift " << s.StepShift.ToDouble() << ", velocity "
     << s.Velocity.ToDouble() << ", settle level " << s.SettleLevel.ToDouble();
  return os.str();
}

// The conversion message quoting `typed`, isolated between U+2068 and U+2069.
QString Quoted(const QString& typed) {
  return QStringLiteral(u"'\u2068") + typed +
         QStringLiteral(u"\u2069' is not a valid floating point value.");
}

QString Digits(int count) {
  QString digits;
  digits.reserve(count);
  for (int i = 0; i < count; ++i) digits += QChar(u'0' + (i + 1) % 10);
  return digits;
}

// A field holds all that is pasted into it, past QLineEdit's default cap of 32767 characters,
// and Go! reads, and shows in the error box, the whole text.
TEST_F(WindowTest, ALongPasteIsHeldWhole) {
  Paste(form->Edit1, Digits(100000));
  const QString held = Digits(100000);
  ASSERT_TRUE(form->Edit1->text() == held) << Shorten(form->Edit1->text());
  const std::vector<SeenBox> boxes = ClickServingBoxes(form->BitBtn1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes[0].text == Quoted(held)) << Shorten(boxes[0].text);
  EXPECT_FALSE(form->Timer4->isActive());
}

// Typed control characters never reach a field: a control character and a tab before "5" leave
// "5" in the radius field, which is out of range and replaced with the range message.
TEST_F(WindowTest, TypedControlCharactersNeverReachAField) {
  TypeCharacters(form->Edit2, QChar(1) + QStringLiteral("\t5"));
  ASSERT_EQ(form->Edit2->text(), "5");
  const std::vector<SeenBox> boxes = ClickServingBoxes(form->BitBtn1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(boxes[0].text,
            QStringLiteral("error, incorrect size, \n please insert new number <=0,5"));
  EXPECT_EQ(form->Edit2->text(), "0.5");
  EXPECT_EQ(form->Simulation().BallRadius, Ext("0.5"));
}

// A NUL pasted from the clipboard stays in the field; the error box shows the whole text, the
// part after the NUL included.
TEST_F(WindowTest, APastedNulIsShownWhole) {
  const QString pasted = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
  Paste(form->Edit3, pasted);
  ASSERT_TRUE(form->Edit3->text() == pasted);
  const std::vector<SeenBox> boxes = ClickServingBoxes(form->BitBtn1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes[0].text == Quoted(pasted));
  EXPECT_EQ(form->Simulation().BallMass, Extended(0));
}

// A pasted right-to-left override turns only the quoted text: it is shown as pasted, between
// the isolating marks, so the words of the message keep their order.
TEST_F(WindowTest, APastedDirectionOverrideStaysInsideTheQuotes) {
  for (const QString& pasted : {QStringLiteral(u"\u202e5"), QStringLiteral(u"1\u202b2\u202c3")}) {
    Paste(form->Edit3, pasted);
    const std::vector<SeenBox> boxes = ClickServingBoxes(form->BitBtn1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].text, Quoted(pasted));
    EXPECT_EQ(form->Edit3->text(), pasted);
  }
}

// A run that overflows (a huge negative radius: its cube is -inf, the motion NaN) goes on
// without stopping the window; Restart and the default values bring back a finite run.
TEST_F(WindowTest, RecoversFromAnOverflowingRun) {
  int ticks = 0;
  QObject::connect(form->Timer4, &QTimer::timeout, [&] { ++ticks; });
  Type(form->Edit2, "-1E4000");
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  ASSERT_TRUE(WaitFor([&] { return ticks >= 5; }));
  EXPECT_FALSE(AllFinite(form->Simulation())) << Describe(form->Simulation());

  QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
  Type(form->Edit2, "0.15");
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  ticks = 0;
  ASSERT_TRUE(WaitFor([&] { return ticks >= 5; })) << "the window stopped stepping";
  EXPECT_TRUE(AllFinite(form->Simulation())) << Describe(form->Simulation());
  EXPECT_EQ(form->Simulation().BallRadius, Ext("0.15"));
}

}  // namespace
