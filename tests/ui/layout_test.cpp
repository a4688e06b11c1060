#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "extended_literal.h"
#include "on_screen.h"
#include "window_fixture.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;

TEST_F(WindowTest, LaidOutAsDesigned) {
  EXPECT_EQ(form->windowTitle(), "Form1");
  EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(345, 107));
  EXPECT_EQ(form->geometry().size(), QSize(781, 614));
  EXPECT_EQ(form->Panel1->geometry(), QRect(-24, 528, 809, 89));

  struct Control {
    QWidget* widget;
    QString text;
    QPoint position;
  };
  const Control controls[] = {
      {form->StaticText4, QStringLiteral(u"Плотность ж. кг\\м^3, (>0)"), {40, 8}},
      {form->StaticText2, QStringLiteral(u"Радиус шара,м, (0;0.5)"), {184, 8}},
      {form->StaticText1, QStringLiteral(u"Масса,кг, (>0 )"), {304, 8}},
      {form->Edit1, "1000", {40, 32}},
      {form->Edit3, "5", {304, 32}},
      {form->BitBtn1, "Go!", {432, 32}},
      {form->BitBtn2, "Restart", {560, 32}},
      {form->BitBtn3, "Exit", {680, 32}},
  };
  for (const Control& c : controls) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(c.widget)) text = label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(c.widget)) text = edit->text();
    if (auto* button = qobject_cast<QPushButton*>(c.widget)) text = button->text();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(c.widget->parentWidget(), form->Panel1) << text.toStdString();
    EXPECT_EQ(c.widget->pos(), c.position) << text.toStdString();
    EXPECT_TRUE(c.widget->isVisible()) << text.toStdString();
  }
}

// The picture's size in device pixels, as the view set-up reads it.
QSize PictureSize(const TForm1& form) {
  return QSize(form.Surface()->PixelWidth(), form.Surface()->PixelHeight());
}

// The panel's overhang brings up both scroll bars; the picture fills exactly the area inside
// them and does not move when the panel is scrolled.
TEST_F(WindowTest, OverhangScrollsThePanelNotThePicture) {
  QScrollArea* area = form->ScrollArea();
  ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
  ASSERT_TRUE(area->verticalScrollBar()->isVisible());
  const QRect client = area->viewport()->rect();
  EXPECT_LT(client.width(), 781);
  EXPECT_LT(client.height(), 614);
  EXPECT_EQ(form->Picture()->mapTo(area->viewport(), QPoint(0, 0)), QPoint(0, 0));
  EXPECT_EQ(PictureSize(*form), client.size());

  const QPoint panelBefore = form->Panel1->mapTo(form.get(), QPoint(0, 0));
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  const QPoint panelAfter = form->Panel1->mapTo(form.get(), QPoint(0, 0));
  EXPECT_EQ(panelBefore - panelAfter, QPoint(785 - client.width(), 617 - client.height()));
  EXPECT_EQ(form->Picture()->mapTo(area->viewport(), QPoint(0, 0)), QPoint(0, 0));
  EXPECT_EQ(PictureSize(*form), client.size());
}

// The picture is a window of its own behind the panel: on screen the panel, its buttons and
// the scroll bars stay in front of it, and the picture shows around them.
TEST_F(WindowTest, PanelAndScrollBarsShowInFrontOfThePicture) {
  ASSERT_TRUE(WaitForFrames(*form, 3));
  const QImage screen = form->screen()->grabWindow(0).toImage();
  auto shown = [&](QWidget* widget, QPoint at) {
    return screen.pixelColor(widget->mapToGlobal(at));
  };
  EXPECT_TRUE(IsBackground(shown(form->Picture(), QPoint(10, 10))));
  EXPECT_FALSE(IsBackground(shown(form->Panel1, QPoint(30, 5)))) << "the panel";
  EXPECT_FALSE(IsBackground(shown(form->BitBtn1, QPoint(5, 12)))) << "Go!";
  QScrollArea* area = form->ScrollArea();
  EXPECT_FALSE(IsBackground(shown(area->verticalScrollBar(), QPoint(5, 100))));
  EXPECT_FALSE(IsBackground(shown(area->horizontalScrollBar(), QPoint(100, 5))));
  // The screen's pixels are those of the panel as Qt draws it.
  const QImage panel = form->Panel1->grab().toImage();
  const QPoint inPanel(300, 60);
  EXPECT_EQ(shown(form->Panel1, inPanel), panel.pixelColor(inPanel));
}

TEST_F(WindowTest, TabCyclesGoRadiusDensityMassRestartExit) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), form->BitBtn1);
  const QWidget* expected[] = {form->Edit2,   form->Edit1,   form->Edit3,
                               form->BitBtn2, form->BitBtn3, form->BitBtn1};
  for (const QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next)
        << "focus on " << QApplication::focusWidget()->metaObject()->className();
  }
}

TEST_F(WindowTest, EnterPressesTheFocusedButton) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->BitBtn1->setFocus();
  QTest::keyClick(form->BitBtn1, Qt::Key_Return);
  EXPECT_TRUE(form->Timer4->isActive()) << "Go!";
  form->BitBtn2->setFocus();
  QTest::keyClick(form->BitBtn2, Qt::Key_Enter);
  EXPECT_FALSE(form->Timer4->isActive()) << "Restart";
}

TEST_F(WindowTest, EnterInAFieldPressesNoButton) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (QLineEdit* edit : {form->Edit1, form->Edit2, form->Edit3}) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
  }
  QTest::qWait(50);
  EXPECT_FALSE(form->Timer4->isActive());
  EXPECT_EQ(form->Simulation().BallRadius, Extended(0));
}

}  // namespace

namespace {

// The three timers as the window is created: 5 ms refresh running, the 20 ms immersion and
// 10 ms settling timers off; all periodic.
TEST_F(WindowTest, TimersHaveTheirIntervals) {
  const struct {
    const char* name;
    QTimer* timer;
    int interval;
    bool running;
  } timers[] = {{"Timer1", form->Timer1, 5, true},
                {"Timer4", form->Timer4, 20, false},
                {"Timer7", form->Timer7, 10, false}};
  for (const auto& t : timers) {
    EXPECT_EQ(t.timer->interval(), t.interval) << t.name;
    EXPECT_EQ(t.timer->isActive(), t.running) << t.name;
    EXPECT_FALSE(t.timer->isSingleShot()) << t.name;
  }
}

// A taskbar shows the window's icon name: the application's title, here this executable's.
TEST_F(WindowTest, IconNameIsTheApplicationTitle) {
  EXPECT_EQ(TextProperty(form->winId(), "_NET_WM_ICON_NAME"), "ui_tests");
}

}  // namespace
