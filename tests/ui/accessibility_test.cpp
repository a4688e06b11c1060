// What a screen reader learns of the window through Qt's accessibility: each field named by its
// label, the picture named for its scene and described by what the ball is doing.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "box_driver.h"
#include "spoken_state.h"
#include "window_fixture.h"

namespace {

QString Accessible(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(text) : QStringLiteral("(no interface)");
}

TEST_F(WindowTest, EachFieldIsNamedByItsLabel) {
  const std::pair<QLineEdit*, QLabel*> fields[] = {{form->Edit1, form->StaticText4},
                                                   {form->Edit2, form->StaticText2},
                                                   {form->Edit3, form->StaticText1}};
  for (const auto& [edit, label] : fields) {
    EXPECT_EQ(Accessible(edit, QAccessible::Name), label->text())
        << edit->objectName().toStdString();
  }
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
  // The state, not the time: the description matches what the state says at every moment.
  EXPECT_EQ(description(), QString::fromStdString(form->StateSentence()));
  EXPECT_TRUE(ClickServingBoxes(form->BitBtn2).empty());
  EXPECT_TRUE(says("The ball rests at the bottom of the vessel.")) << description().toStdString();
}

}  // namespace
