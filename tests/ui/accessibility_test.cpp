// What a screen reader learns of the window through Qt's accessibility, which Qt hands to AT-SPI
// as it stands: one window, the panel a pane inside it, each field named by its label and its
// text readable whole, each label's text in its language, the picture named for its scene and
// described by what the ball is doing, and the ball's state announced at most once a second.
#include <QAccessible>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "box_driver.h"
#include "language.h"
#include "spoken_state.h"
#include "window_fixture.h"

namespace {

QAccessibleInterface* Face(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString Accessible(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* face = Face(widget);
  return face != nullptr ? face->text(text) : QStringLiteral("(no interface)");
}

// Every interface below `face`, as a screen reader walks the tree.
void Descendants(QAccessibleInterface* face, std::vector<QAccessibleInterface*>& found) {
  for (int i = 0; i < face->childCount(); ++i) {
    QAccessibleInterface* child = face->child(i);
    if (child == nullptr) continue;
    found.push_back(child);
    Descendants(child, found);
  }
}

std::string ClassOf(QAccessibleInterface* face) {
  return face->object() != nullptr ? face->object()->metaObject()->className() : "(no object)";
}

// AT-SPI shows both a window and a border as a "frame", and Orca takes the frame nearest the
// focus for the window, which must then be the active one.
TEST_F(WindowTest, TheWindowIsTheOneWindowAndIsActive) {
  QAccessibleInterface* window = Face(form.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Form1"));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_TRUE(window->state().active);

  std::vector<QAccessibleInterface*> inside;
  Descendants(window, inside);
  for (QAccessibleInterface* face : inside) {
    EXPECT_NE(face->role(), QAccessible::Window) << ClassOf(face);
    EXPECT_NE(face->role(), QAccessible::Border) << ClassOf(face);
  }
  EXPECT_EQ(Face(form->Panel1)->role(), QAccessible::Pane);
  ASSERT_NE(form->Picture(), nullptr);
  EXPECT_EQ(Face(form->Picture())->role(), QAccessible::Graphic);
  // The focus reaches a screen reader through the window, down to the control.
  EXPECT_EQ(window->focusChild(), Face(form->BitBtn1));
}

// Orca says a field's text from its runs of text attributes: a run that stops short of the end
// leaves the last characters unsaid ("0.1" for 0.15).
TEST_F(WindowTest, EachFieldIsNamedByItsLabelAndItsTextIsReadWhole) {
  const std::pair<QLineEdit*, QLabel*> fields[] = {{form->Edit1, form->StaticText4},
                                                   {form->Edit2, form->StaticText2},
                                                   {form->Edit3, form->StaticText1}};
  for (const auto& [edit, label] : fields) {
    const std::string what = label->text().toStdString();
    QAccessibleInterface* face = Face(edit);
    EXPECT_EQ(face->role(), QAccessible::EditableText) << what;
    EXPECT_EQ(face->text(QAccessible::Name), label->text()) << what;
    EXPECT_EQ(face->text(QAccessible::Value), edit->text()) << what;
    EXPECT_TRUE(face->state().editable) << what;
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr) << what;
    const int count = text->characterCount();
    EXPECT_EQ(count, edit->text().size()) << what;
    EXPECT_EQ(text->text(0, count), edit->text()) << what;
    for (int offset : {0, count - 1}) {
      int start = -1, end = -1;
      text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << what << " at " << offset;
      EXPECT_EQ(end, count) << what << " at " << offset;
    }
    // Tab selects the whole text, which a screen reader reads as selected.
    edit->selectAll();
    int start = -1, end = -1;
    ASSERT_EQ(text->selectionCount(), 1) << what;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, count)) << what;
    edit->deselect();
    EXPECT_EQ(text->selectionCount(), 0) << what;
  }
}

// The language code each label's text carries, in each language the program shows: the text
// attribute AT-SPI hands to screen readers, which pick a voice by it.
TEST(LabelLanguageTest, EachLabelIsReadInTheLanguageItIsShownIn) {
  const std::pair<const char*, QString> languages[] = {
      {buoyancy::OriginalLanguage, QStringLiteral("ru")},
      {"en", QStringLiteral("en")},
      {"de", QStringLiteral("de")}};
  for (const auto& [code, language] : languages) {
    buoyancy::UseLanguage(*qApp, QString::fromLatin1(code));
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const std::pair<QLabel*, QLineEdit*> labels[] = {{form.StaticText4, form.Edit1},
                                                     {form.StaticText2, form.Edit2},
                                                     {form.StaticText1, form.Edit3}};
    for (const auto& [label, field] : labels) {
      const std::string what = std::string(code) + ": " + label->text().toStdString();
      QAccessibleInterface* face = Face(label);
      EXPECT_EQ(face->role(), QAccessible::StaticText) << what;
      EXPECT_EQ(face->text(QAccessible::Name), label->text()) << what;
      const auto labelled = face->relations(QAccessible::Labelled);
      ASSERT_EQ(labelled.size(), 1) << what;
      EXPECT_EQ(labelled.front().first, Face(field)) << what;
      QAccessibleTextInterface* text = face->textInterface();
      ASSERT_NE(text, nullptr) << what;
      const int count = text->characterCount();
      EXPECT_EQ(text->text(0, count), label->text()) << what;
      int start = -1, end = -1;
      EXPECT_EQ(text->attributes(count / 2, &start, &end),
                QStringLiteral("language:%1;").arg(language))
          << what;
      EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, count)) << what;
    }
  }
  buoyancy::UseLanguage(*qApp, QString::fromLatin1(buoyancy::OriginalLanguage));
}

TEST_F(WindowTest, PictureIsNamedForTheSceneAndDescribedByTheBallsState) {
  ASSERT_NE(form->Picture(), nullptr);
  QWidget* picture = form->Picture();
  EXPECT_EQ(Accessible(picture, QAccessible::Name), QString::fromUtf8(buoyancy::PictureName()));
  const auto description = [&] { return Accessible(picture, QAccessible::Description); };
  const auto says = [&](const char* sentence) {
    return WaitFor([&] { return description() == QString::fromUtf8(sentence); }, 20000);
  };
  EXPECT_TRUE(says("The ball rests at the bottom of the vessel.")) << description().toStdString();
  EXPECT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  EXPECT_TRUE(says("The ball is rising through the liquid.")) << description().toStdString();
  EXPECT_TRUE(says("The ball is floating at the surface.")) << description().toStdString();
  // Floating is for good: the description then is what the state says.
  EXPECT_EQ(description(), QString::fromStdString(form->StateSentence()));
  EXPECT_TRUE(ClickServingBoxes(form->BitBtn2).empty());
  EXPECT_TRUE(says("The ball rests at the bottom of the vessel.")) << description().toStdString();
}

// Records each time `notice` shows, with its name then: a screen reader speaks a notification
// as it shows.
class ShowRecorder : public QObject {
 public:
  explicit ShowRecorder(QWidget* notice) : FNotice(notice) {
    FClock.start();
    notice->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == FNotice && event->type() == QEvent::Show) {
      Shown.emplace_back(FClock.elapsed(), Accessible(FNotice, QAccessible::Name));
    }
    return false;
  }
  std::vector<std::pair<qint64, QString>> Shown;  // ms since recording began, name

 private:
  QWidget* FNotice;
  QElapsedTimer FClock;
};

TEST_F(WindowTest, TheBallsStateIsAnnouncedOnEachChangeAtMostOnceASecond) {
  QWidget* notice = nullptr;
  for (QWidget* child : form->findChildren<QWidget*>()) {
    if (Face(child)->role() == QAccessible::Notification) notice = child;
  }
  ASSERT_NE(notice, nullptr);
  ShowRecorder recorder(notice);
  // The state the window opens in is the picture's description, not news.
  QTest::qWait(1200);
  EXPECT_TRUE(recorder.Shown.empty());
  EXPECT_TRUE(notice->isHidden());

  EXPECT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  const QString rising = QStringLiteral("The ball is rising through the liquid.");
  ASSERT_TRUE(WaitFor([&] { return !recorder.Shown.empty(); }, 1500));
  EXPECT_EQ(recorder.Shown.front().second, rising);
  QTest::qWait(3500);
  const auto& shown = recorder.Shown;
  ASSERT_GE(shown.size(), 2u);
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GE(shown[i].first - shown[i - 1].first, 990) << shown[i].second.toStdString();
    EXPECT_NE(shown[i].second, shown[i - 1].second) << i;
  }
  // The notice and the picture's description hold the last sentence said.
  EXPECT_EQ(Accessible(notice, QAccessible::Name), shown.back().second);
  EXPECT_EQ(Accessible(form->Picture(), QAccessible::Description), shown.back().second);

  EXPECT_TRUE(ClickServingBoxes(form->BitBtn2).empty());
  EXPECT_TRUE(WaitFor(
      [&] { return shown.back().second == "The ball rests at the bottom of the vessel."; }, 1500));
}

}  // namespace
