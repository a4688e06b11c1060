#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "extended_literal.h"
#include "box_driver.h"
#include "window_fixture.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;

using buoyancy::SimulationState;

enum class Field { Density, Radius, Mass };

QLineEdit* EditOf(TForm1& form, Field field) {
  switch (field) {
    case Field::Density:
      return form.Edit1;
    case Field::Radius:
      return form.Edit2;
    case Field::Mass:
      break;
  }
  return form.Edit3;
}

Extended StoredIn(const SimulationState& s, Field field) {
  switch (field) {
    case Field::Density:
      return s.LiquidDensity;
    case Field::Radius:
      return s.BallRadius;
    case Field::Mass:
      break;
  }
  return s.BallMass;
}

const char* NameOf(Field field) {
  switch (field) {
    case Field::Density:
      return "Density";
    case Field::Radius:
      return "Radius";
    case Field::Mass:
      break;
  }
  return "Mass";
}

// How a text reaches the field: key by key, or pasted from the clipboard.
enum class Entry { Keys, Paste };

// Printable ASCII goes through QTest's key clicks; anything else arrives as a key event carrying
// its character, as a keyboard layout or an input method delivers it.
void TypeKeys(QLineEdit* edit, const QString& text) {
  bool plain = true;
  for (QChar c : text) plain = plain && c.unicode() > 0x20 && c.unicode() < 0x7F;
  if (plain) {
    Type(edit, text);
    return;
  }
  edit->selectAll();
  for (QChar c : text) {
    const Qt::Key key = c == u'\t' ? Qt::Key_Tab : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
  }
}

void Paste(QLineEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void Enter(QLineEdit* edit, const QString& text, Entry entry) {
  if (entry == Entry::Keys) {
    TypeKeys(edit, text);
  } else {
    Paste(edit, text);
  }
}

QString ErrorText(const QString& held) {
  return QLatin1Char('\'') + held + QStringLiteral("' is not a valid floating point value.");
}

// Failure output for texts of up to a megabyte: the ends and the length.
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

class HostileWindowTest : public WindowTest {
 protected:
  // Handles events until the immersion timer has ticked `count` more times.
  bool WaitForImmersionSteps(int count) {
    int ticks = 0;
    const QMetaObject::Connection counting =
        QObject::connect(form->Timer4, &QTimer::timeout, [&] { ++ticks; });
    const bool reached = WaitFor([&] { return ticks >= count; });
    QObject::disconnect(counting);
    return reached;
  }

  // Restart, the default values typed back, Go!: the window answers and a sound run follows,
  // whatever came before. Restart is needed because Go! never resets the motion.
  void ExpectRecovery() {
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    Type(form->Edit1, "1000");
    Type(form->Edit2, "0.15");
    Type(form->Edit3, "5");
    const std::vector<SeenBox> boxes = ClickServingBoxes(form->BitBtn1);
    EXPECT_TRUE(boxes.empty()) << Shorten(boxes.front().text);
    ASSERT_TRUE(WaitForImmersionSteps(5)) << "the window stopped stepping";
    EXPECT_TRUE(AllFinite(form->Simulation())) << Describe(form->Simulation());
    EXPECT_EQ(form->Simulation().BallRadius, Ext("0.15"));
  }
};

// What Go! does with the text in one field, the other two holding their defaults.
struct Outcome {
  enum Kind { Refused, RangeMessage, Run } kind;
  QString message;     // RangeMessage: the message shown
  QString fieldAfter;  // RangeMessage, Run: the field as written back
  Extended stored;  // RangeMessage, Run: the value the run uses
};

Outcome Refused() { return {Outcome::Refused, {}, {}, Extended(0)}; }
Outcome Replaced(const char* message, const char* after, Extended stored) {
  return {Outcome::RangeMessage, QString::fromUtf8(message), after, stored};
}
Outcome Runs(const char* after, Extended stored) {
  return {Outcome::Run, {}, after, stored};
}

const char* const RadiusShown = "error, incorrect size, \n please insert new number <=0,5";
const char* const MassShown = "Mass cant be negative";
const char* const DensityShown = "Cant be negative or equval 0";

struct HostileText {
  const char* name;
  QString text;
  Entry entry;
  QString held;  // what the field holds once the text is entered
  Outcome density;
  Outcome radius;
  Outcome mass;

  const Outcome& In(Field field) const {
    return field == Field::Density ? density : field == Field::Radius ? radius : mass;
  }
};

HostileText RefusedEverywhere(const char* name, const QString& text, Entry entry) {
  return {name, text, entry, text, Refused(), Refused(), Refused()};
}

// A zero is a valid radius (there is no lower bound) but an out-of-range mass and density.
HostileText ZeroValued(const char* name, const QString& text, Entry entry,
                       const QString& held) {
  return {name,
          text,
          entry,
          held,
          Replaced(DensityShown, "1000", Extended(1000)),
          Runs("0", Extended(0)),
          Replaced(MassShown, "5", Extended(5))};
}

// The field holds at most 32767 characters (QLineEdit's default maxLength); the rest of a
// longer paste is dropped, and the program reads what is held.
constexpr int Megabyte = 1 << 20;
constexpr int FieldCapacity = 32767;

QString Digits(int count) {
  QString digits;
  digits.reserve(count);
  for (int i = 0; i < count; ++i) digits += QChar(u'0' + (i + 1) % 10);
  return digits;
}

const QString Nul(QChar(0));

std::vector<HostileText> HostileTexts() {
  return {
      // 32767 digits read as about 10^32766: not a finite value.
      {"MegabyteOfDigits", Digits(Megabyte), Entry::Paste, Digits(FieldCapacity), Refused(),
       Refused(), Refused()},
      ZeroValued("MegabyteOfZeros", QString(Megabyte, u'0'), Entry::Paste,
                 QString(FieldCapacity, u'0')),
      RefusedEverywhere("TenThousandMinuses", QString(10000, u'-'), Entry::Paste),
      RefusedEverywhere("FiveThousandPlusMinus", QStringLiteral("+-").repeated(5000), Entry::Paste),
      RefusedEverywhere("SignsBeforeADigit", QString(10000, u'-') + u'5', Entry::Paste),
      RefusedEverywhere("FewSigns", QStringLiteral("--5"), Entry::Keys),
      // Typed control characters never reach the field; pasted ones do.
      {"TypedControlCharacterThenDigit", QChar(1) + QStringLiteral("5"), Entry::Keys,
       QStringLiteral("5"), Runs("5", Extended(5)), Replaced(RadiusShown, "0.5", Ext("0.5")),
       Runs("5", Extended(5))},
      {"TypedTabThenDigit", QStringLiteral("\t5"), Entry::Keys, QStringLiteral("5"),
       Runs("5", Extended(5)), Replaced(RadiusShown, "0.5", Ext("0.5")), Runs("5", Extended(5))},
      RefusedEverywhere("PastedControlCharacter", QString(QChar(1)), Entry::Paste),
      RefusedEverywhere("PastedTabThenDigit", QStringLiteral("\t5"), Entry::Paste),
      RefusedEverywhere("PastedEmbeddedNul", QStringLiteral("1") + Nul + QStringLiteral("2"),
                        Entry::Paste),
      RefusedEverywhere("ArabicIndicDigit", QString::fromUtf8("\u0663"), Entry::Keys),
      RefusedEverywhere("FullwidthDigit", QString::fromUtf8("\uFF15"), Entry::Keys),
      RefusedEverywhere("CyrillicLetters", QString::fromUtf8("\u043F\u044F\u0442\u044C"),
                        Entry::Keys),
      RefusedEverywhere("MixedDigits", QString::fromUtf8("0.\u0661"), Entry::Keys),
      RefusedEverywhere("OtherSeparator", QStringLiteral("0,5"), Entry::Keys),
      RefusedEverywhere("LoneOtherSeparator", QStringLiteral(","), Entry::Keys),
      RefusedEverywhere("ExponentOfOneLessThanTheLimit", QStringLiteral("1E4999"), Entry::Keys),
      RefusedEverywhere("ExponentAtTheLimit", QStringLiteral("1E5000"), Entry::Keys),
      ZeroValued("NegativeZero", QStringLiteral("-0"), Entry::Keys, QStringLiteral("-0")),
      // Below the smallest subnormal: reads as zero.
      ZeroValued("TinyExponent", QStringLiteral("1E-4999"), Entry::Keys,
                 QStringLiteral("1E-4999")),
  };
}

using HostileCase = std::tuple<HostileText, Field>;

class HostileInputTest : public HostileWindowTest,
                         public testing::WithParamInterface<HostileCase> {};

// Each text, in each field, ends in the range message, the error box or a run with finite
// values; then the window still answers.
TEST_P(HostileInputTest, EndsInAMessageAnErrorOrARun) {
  const auto& [row, field] = GetParam();
  QLineEdit* edit = EditOf(*form, field);
  Enter(edit, row.text, row.entry);
  ASSERT_TRUE(edit->text() == row.held) << "the field holds " << Shorten(edit->text());

  const Outcome& expected = row.In(field);
  const std::vector<SeenBox> boxes = ClickServingBoxes(form->BitBtn1);
  const SimulationState& s = form->Simulation();
  if (expected.kind == Outcome::Refused) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes[0].text == ErrorText(row.held)) << "shown: " << Shorten(boxes[0].text);
    EXPECT_TRUE(edit->text() == row.held) << Shorten(edit->text());
    EXPECT_FALSE(form->Timer4->isActive());
    EXPECT_EQ(StoredIn(s, field), Extended(0));
  } else {
    if (expected.kind == Outcome::RangeMessage) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
      EXPECT_EQ(boxes[0].text, expected.message);
    } else {
      EXPECT_TRUE(boxes.empty()) << Shorten(boxes.front().text);
    }
    EXPECT_EQ(edit->text(), expected.fieldAfter);
    EXPECT_EQ(StoredIn(s, field), expected.stored);
    ASSERT_TRUE(WaitForImmersionSteps(5));
  }
  EXPECT_TRUE(AllFinite(s)) << Describe(s);
  ExpectRecovery();
}

std::vector<HostileCase> AllHostileCases() {
  std::vector<HostileCase> cases;
  for (const HostileText& row : HostileTexts()) {
    for (Field field : {Field::Density, Field::Radius, Field::Mass}) cases.emplace_back(row, field);
  }
  return cases;
}

void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << std::get<0>(c).name << " in " << NameOf(std::get<1>(c));
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileInputTest, testing::ValuesIn(AllHostileCases()),
                         [](const testing::TestParamInfo<HostileCase>& param) {
                           return std::string(std::get<0>(param.param).name) + "In" +
                                  NameOf(std::get<1>(param.param));
                         });

// Valid extreme values whose run overflows under the program's own arithmetic. What holds
// instead of finiteness, once the first few steps are past.
struct OverflowCase {
  const char* name;
  Field field;
  const char* text;
  const char* fieldAfter;
  bool (*holds)(const SimulationState&);
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }

class OverflowingRunTest : public HostileWindowTest,
                           public testing::WithParamInterface<OverflowCase> {};

// The run goes on, the window keeps answering, and Restart with sane values brings back a
// finite motion.
TEST_P(OverflowingRunTest, RunsOnAndRecovers) {
  const OverflowCase& c = GetParam();
  Type(EditOf(*form, c.field), c.text);
  const std::vector<SeenBox> boxes = ClickServingBoxes(form->BitBtn1);
  EXPECT_TRUE(boxes.empty()) << Shorten(boxes.front().text);
  EXPECT_EQ(EditOf(*form, c.field)->text(), c.fieldAfter);
  EXPECT_GT(StoredIn(form->Simulation(), c.field).Abs(), Extended(0));
  ASSERT_TRUE(WaitForImmersionSteps(8));
  EXPECT_TRUE(c.holds(form->Simulation())) << Describe(form->Simulation());
  ExpectRecovery();
}

const Extended Inf = Extended(1) / Extended(0);

INSTANTIATE_TEST_SUITE_P(
    Cases, OverflowingRunTest,
    testing::Values(
        // No lower bound on the radius: its cube overflows, the buoyancy turns -inf, the
        // motion NaN. Immersion holds a NaN height at 0; settling puts it back to NaN and
        // raises its level by 0.01 every tick without end.
        OverflowCase{"HugeNegativeRadius", Field::Radius, "-1E4000", "-1E4000",
                     [](const SimulationState& s) {
                       return s.BallVolume == -Inf && s.Velocity.IsNaN() &&
                              s.StepShift.IsNaN() &&
                              (s.BallHeight == Extended(0) || s.BallHeight.IsNaN()) &&
                              s.SettleLevel.IsFinite();
                     }},
        // Above a third of the largest value, the braking term's tripled density overflows
        // once the ball is thrown above the surface: the ball falls at -inf from then on.
        OverflowCase{"HugeDensity", Field::Density, "1E4932", "1E4932",
                     [](const SimulationState& s) {
                       return s.Velocity == -Inf && s.StepShift == -Inf &&
                              (s.BallHeight == Extended(0) || s.BallHeight == -Inf) &&
                              s.BallVolume.IsFinite() && s.SettleLevel.IsFinite();
                     }},
        // The buoyancy over a tiny mass overflows at once: the velocity is +inf, the shift NaN,
        // and the ball is held at the bottom.
        OverflowCase{"TinyMass", Field::Mass, "1E-4930", "1E-4930",
                     [](const SimulationState& s) {
                       return s.Velocity == Inf && s.StepShift.IsNaN() && s.BallHeight == Extended(0);
                     }},
        // A subnormal mass is positive, so accepted, but written back as "0".
        OverflowCase{"SubnormalMass", Field::Mass, "1E-4940", "0", [](const SimulationState& s) {
                       return s.Velocity == Inf && s.StepShift.IsNaN() && s.BallHeight == Extended(0);
                     }}),
    [](const testing::TestParamInfo<OverflowCase>& param) { return std::string(param.param.name); });

}  // namespace
