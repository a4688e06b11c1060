#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "box_driver.h"
#include "extended_literal.h"
#include "language.h"
#include "window_fixture.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;

// Run where no OpenGL context can be had: no picture is put in the window at all.
TEST_F(WindowTest, WithoutOpenGLThereIsNoPicture) {
  EXPECT_EQ(form->Surface(), nullptr) << "OpenGL was available after all";
  EXPECT_EQ(form->Picture(), nullptr);
}

// The picture's place says why it stays empty, in the chosen language, readable in full above
// the panel.
TEST(NoPictureNoteTest, SaysWhyInTheChosenLanguage) {
  const struct {
    const char* language;
    const char* opening;
  } cases[] = {
      {buoyancy::OriginalLanguage,
       "This program cannot draw the picture here: it is drawn with OpenGL"},
      {"en", "This program cannot draw the picture here: it is drawn with OpenGL"},
      {"de", "Dieses Programm kann das Bild hier nicht zeichnen: Es wird mit OpenGL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    buoyancy::UseLanguage(*qApp, QString::fromLatin1(c.language));
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QLabel* note = form.NoPictureNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().startsWith(QString::fromUtf8(c.opening)))
        << note->text().toStdString();
    EXPECT_TRUE(note->text().endsWith(QLatin1String(".")));
    EXPECT_TRUE(note->isVisible());
    // Inside the client area, above the panel, with room for every line.
    QWidget* viewport = form.ScrollArea()->viewport();
    const QRect place(note->mapTo(viewport, QPoint()), note->size());
    EXPECT_TRUE(viewport->rect().contains(place)) << place.x() << "," << place.y();
    EXPECT_LT(place.bottom(), form.Panel1->mapTo(viewport, QPoint()).y());
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    EXPECT_FALSE(note->visibleRegion().isEmpty());
  }
  buoyancy::UseLanguage(*qApp, QString::fromLatin1(buoyancy::OriginalLanguage));
}

// Run without OpenGL, or on a platform that shows nothing: the window and the run work on.
TEST_F(WindowTest, WithoutAPictureGoStillRunsTheSteps) {
  QTest::qWait(100);
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  EXPECT_EQ(form->Edit2->text(), "0.15");
  ASSERT_TRUE(WaitFor([&] { return form->Timer7->isActive(); }));
  QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
  EXPECT_EQ(form->Simulation().BallHeight, buoyancy::StartHeight);
}

}  // namespace
