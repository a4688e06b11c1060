// The window in each language, through its widgets: the three labels, a range message and the
// error box in the chosen words; no label over a field or past the panel;
// and how --language and BUOYANCY_LANGUAGE choose.
#include "language.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "box_driver.h"
#include "command_line.h"
#include "designed_layout.h"
#include "number_text.h"
#include "parameter_entry.h"
#include "window_fixture.h"

namespace {

// The expected texts are written out in full, not looked up through a translator, so a missing or
// changed translation shows up as a mismatch.
struct LanguageCase {
  const char* code;
  QString density;        // StaticText4
  QString radius;         // StaticText2
  QString mass;           // StaticText1
  QString radiusMessage;  // radius 0.7
  QString refused;        // mass "abc"
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// LanguageCase; a failing case is then printed by its code.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.code; }

// A label's caption as one line: the label breaks its lines between words.
QString Caption(const QLabel* label) {
  return label->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Serves both as a row of the language table and as the expectation for a window opened with no
// language chosen.
const LanguageCase Original = {
    "original",
    QStringLiteral(u"Плотность ж. кг\\м^3, (>0)"),
    QStringLiteral(u"Радиус шара,м, (0;0.5)"),
    QStringLiteral(u"Масса,кг, (>0 )"),
    QStringLiteral("error, incorrect size, \n please insert new number <=0,5"),
    QStringLiteral(u"'\u2068abc\u2069' is not a valid floating point value."),
};

// Builds its own window rather than deriving from WindowTest, so that each row's language is in
// force before the form's constructor runs.
class LanguageTest : public testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    buoyancy::UseLanguage(*qApp, QString::fromLatin1(GetParam().code));
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override {
    // The window goes first, then the language is put back. The choice is made on the application
    // object, which outlives this test, so without the reset later tests in the same process would
    // start in this row's language.
    form.reset();
    buoyancy::UseLanguage(*qApp, QString::fromLatin1(buoyancy::OriginalLanguage));
  }

  std::unique_ptr<TForm1> form;
};

TEST_P(LanguageTest, LabelsAndMessagesInTheChosenWords) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(Caption(form->StaticText4), c.density);
  EXPECT_EQ(Caption(form->StaticText2), c.radius);
  EXPECT_EQ(Caption(form->StaticText1), c.mass);

  Type(form->Edit2, QStringLiteral("0.7"));
  const std::vector<SeenBox> range = ClickServingBoxes(form->BitBtn1);
  ASSERT_EQ(range.size(), 1u);
  EXPECT_EQ(range[0].text, c.radiusMessage);
  EXPECT_EQ(range[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(form->Edit2->text(), "0.5") << "the number format is the locale's, not the language's";

  Type(form->Edit3, QStringLiteral("abc"));
  const std::vector<SeenBox> refused = ClickServingBoxes(form->BitBtn1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].text, c.refused);
  EXPECT_EQ(refused[0].icon, QMessageBox::Critical);
}

// A caption longer than the original's wraps, if need be, within its room: whole, inside the
// panel, clear of every field and button.
TEST_P(LanguageTest, NoLabelOverlapsAFieldOrAButton) {
  // Labels and controls are all children of Panel1, so their geometry() values and the panel's
  // rect() share one coordinate system and need no mapping.
  QLabel* const labels[] = {form->StaticText4, form->StaticText2, form->StaticText1};
  QWidget* const controls[] = {form->Edit1,   form->Edit2,   form->Edit3,
                               form->BitBtn1, form->BitBtn2, form->BitBtn3};
  for (QLabel* label : labels) {
    const QRect box = label->geometry();
    const std::string name = label->text().toStdString();
    EXPECT_TRUE(form->Panel1->rect().contains(box)) << name;
    // The whole text is shown in the label's box.
    if (label->wordWrap()) {
      // A text too long for its label is clipped without changing the label's geometry, so the
      // overlap checks alone would miss it. A wrapping label is measured by the height its text
      // needs at the present width, a single-line one by its width.
      EXPECT_LE(label->heightForWidth(box.width()), box.height()) << name;
    } else {
      EXPECT_LE(label->sizeHint().width(), box.width()) << name;
    }
    for (QWidget* control : controls) {
      EXPECT_FALSE(box.intersects(control->geometry()))
          << name << " over " << control->metaObject()->className() << " at " << control->x();
    }
  }
}

// Each caption keeps to its own column, in the window's font, broken only between words and
// never inside a range such as "(> 0)"; the three end on one baseline, clear of each other.
TEST_P(LanguageTest, LabelsKeepToTheirColumnsOnOneBaseline) {
  const LanguageCase& c = GetParam();
  const std::pair<QLabel*, QString> labels[] = {
      {form->StaticText4, c.density}, {form->StaticText2, c.radius}, {form->StaticText1, c.mass}};
  for (const auto& [label, caption] : labels) {
    const QByteArray name = label->objectName().toLatin1();
    const buoyancy::DesignedControl* designed = buoyancy::FindDesignedControl(name.constData());
    ASSERT_NE(designed, nullptr) << name.constData();
    const int column = buoyancy::LabelColumn(*designed);
    // Drawn in the window's font and measured in it: the box holds its text exactly.
    EXPECT_EQ(label->font().pixelSize(), buoyancy::DesignedForm.FontPixelSize) << name.constData();
    EXPECT_EQ(label->size(), label->sizeHint()) << name.constData();
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignBottom) << name.constData();
    EXPECT_EQ(label->x(), designed->Left) << name.constData();
    EXPECT_LE(label->width(), column) << name.constData();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.join(QLatin1Char(' ')), caption) << "broken where no blank is";
    const QFontMetrics metrics(label->font());
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line), column) << line.toStdString();
      EXPECT_EQ(line.count(QLatin1Char('(')), line.count(QLatin1Char(')')))
          << "a range broken at " << line.toStdString();
    }
    // Same font, bottom-aligned boxes, the same bottom: the same baseline.
    EXPECT_EQ(label->geometry().bottom(), form->StaticText2->geometry().bottom())
        << name.constData();
    for (const auto& [other, otherCaption] : labels) {
      if (other != label) {
        EXPECT_FALSE(label->geometry().intersects(other->geometry())) << name.constData();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    testing::Values(Original,
                    LanguageCase{"en", QStringLiteral(u"Liquid density, kg/m³ (> 0)"),
                                 QStringLiteral("Ball radius, m (0; 0.5)"),
                                 QStringLiteral("Ball mass, kg (> 0)"),
                                 QStringLiteral("Error: the radius is too large.\n"
                                                "Please enter a number no greater than 0.5."),
                                 QStringLiteral(u"'\u2068abc\u2069' is not a valid number.")},
                    LanguageCase{"de", QStringLiteral(u"Dichte der Flüssigkeit, kg/m³ (> 0)"),
                                 QStringLiteral("Kugelradius, m (0; 0.5)"),
                                 QStringLiteral("Kugelmasse, kg (> 0)"),
                                 QStringLiteral(u"Fehler: Der Radius ist zu groß.\n"
                                                u"Bitte eine Zahl bis höchstens 0.5 eingeben."),
                                 QStringLiteral(u"„\u2068abc\u2069“ ist keine gültige Zahl.")}),
    [](const testing::TestParamInfo<LanguageCase>& param) {
      return std::string(param.param.code);
    });

// In every language the radius's range, in its label and in its message, is written with the
// decimal separator the fields are read with; the original's texts stand as they are.
TEST(SeparatorTest, RangesWrittenWithTheSeparatorRead) {
  const struct {
    const char* code;
    const char* locale;
    QString label;
    QString inMessage;
  } cases[] = {
      {"original", "C", QStringLiteral(u"Радиус шара,м, (0;0.5)"), QStringLiteral("<=0,5")},
      {"original", "de_DE", QStringLiteral(u"Радиус шара,м, (0;0.5)"), QStringLiteral("<=0,5")},
      {"en", "C", QStringLiteral("Ball radius, m (0; 0.5)"), QStringLiteral("than 0.5.")},
      {"en", "de_DE", QStringLiteral("Ball radius, m (0; 0,5)"), QStringLiteral("than 0,5.")},
      {"de", "C", QStringLiteral("Kugelradius, m (0; 0.5)"), QStringLiteral(u"höchstens 0.5 ")},
      {"de", "de_DE", QStringLiteral("Kugelradius, m (0; 0,5)"), QStringLiteral(u"höchstens 0,5 ")},
  };
  const QLocale before;
  for (const auto& c : cases) {
    const std::string what = std::string(c.code) + ", " + c.locale;
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    buoyancy::UseLanguage(*qApp, QString::fromLatin1(c.code));
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form)) << what;
    EXPECT_EQ(Caption(form.StaticText2), c.label) << what;
    Type(form.Edit2, QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("7"));
    const std::vector<SeenBox> range = ClickServingBoxes(form.BitBtn1);
    ASSERT_EQ(range.size(), 1u) << what;
    EXPECT_TRUE(range[0].text.contains(c.inMessage)) << what << ": " << range[0].text.toStdString();
  }
  QLocale::setDefault(before);
  buoyancy::UseLanguage(*qApp, QString::fromLatin1(buoyancy::OriginalLanguage));
}

// The window as the program opens it with no choice made: the original's texts.
TEST_F(WindowTest, ShowsTheOriginalTextsByDefault) {
  EXPECT_EQ(Caption(form->StaticText4), Original.density);
  EXPECT_EQ(Caption(form->StaticText2), Original.radius);
  EXPECT_EQ(Caption(form->StaticText1), Original.mass);
  Type(form->Edit3, QStringLiteral("abc"));
  const std::vector<SeenBox> refused = ClickServingBoxes(form->BitBtn1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].text, Original.refused);
}

TEST(LanguageChoiceTest, FlagWinsOverTheEnvironmentAndUnknownCodesFallBack) {
  // List equality includes the order, so the codes must come back sorted.
  EXPECT_EQ(buoyancy::TranslatedLanguages(), (QStringList{"de", "en"}));
  // A flag that is present decides alone, even when its value is unknown or absent: "xx" with "de"
  // in the environment gives "original" and a warning, not "de". Codes are case-sensitive, the
  // last of several flags counts, and an empty environment value means no choice, without a
  // warning.
  const struct {
    QStringList arguments;
    QString environment;
    QString chosen;
    bool warns;
  } cases[] = {
      {{"buoyancy"}, "", "original", false},
      {{"buoyancy", "--language", "en"}, "", "en", false},
      {{"buoyancy", "--language=de"}, "en", "de", false},
      {{"buoyancy", "--language", "original"}, "de", "original", false},
      {{"buoyancy"}, "de", "de", false},
      {{"buoyancy", "--language", "xx"}, "de", "original", true},
      {{"buoyancy", "--language", "EN"}, "", "original", true},
      {{"buoyancy"}, "fr", "original", true},
      {{"buoyancy", "--language"}, "en", "original", true},
      {{"buoyancy", "--language", "de", "--language=original"}, "en", "original", false},
      {{"buoyancy", "-platform", "xcb", "--language", "de"}, "", "de", false},
  };
  for (const auto& c : cases) {
    const std::string what = (c.arguments.join(' ') + " / " + c.environment).toStdString();
    std::vector<std::string> arguments;
    for (const QString& argument : c.arguments) arguments.push_back(argument.toStdString());
    const buoyancy::CommandLine command = buoyancy::ParseCommandLine(arguments);
    ASSERT_EQ(command.action, buoyancy::CommandLine::Action::Run) << what;
    // Stays empty when no flag was given, which is the only case where the environment is
    // consulted.
    std::optional<QString> flag;
    if (command.language.has_value()) flag = QString::fromStdString(*command.language);
    // Starts non-empty so that the rows without a warning prove that ChosenLanguage clears the
    // string.
    QString warning = QStringLiteral("stale");
    EXPECT_EQ(buoyancy::ChosenLanguage(flag, c.environment, &warning), c.chosen) << what;
    EXPECT_EQ(!warning.isEmpty(), c.warns) << what;
    // One line, naming what was asked for and what there is.
    if (c.warns) {
      EXPECT_FALSE(warning.contains('\n')) << what;
      EXPECT_TRUE(warning.startsWith("buoyancy: ")) << what;
      EXPECT_TRUE(warning.contains("en, de") || warning.contains("de, en")) << what;
    }
  }
}

// Each translation has the window's captions, by their source texts as the widgets show them:
// one mistyped source would leave that caption in the original's words. The program's other
// texts are checked from the files alone (tests/form/translations_test.cpp).
TEST_F(WindowTest, EveryTranslationHasTheCaptions) {
  for (const QString& code : buoyancy::TranslatedLanguages()) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("buoyancy_") + code, QStringLiteral(":/i18n")));
    for (QLabel* label : {form->StaticText4, form->StaticText2, form->StaticText1}) {
      const QByteArray source = Caption(label).toUtf8();
      EXPECT_FALSE(translator.translate("TForm1", source.constData()).isEmpty())
          << code.toStdString() << ": " << source.constData();
    }
  }
}

}  // namespace
