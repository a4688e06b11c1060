#include <QLineEdit>
#include <QPushButton>

#include "box_driver.h"
#include "window_fixture.h"

namespace {

// Run with no OpenGL to be had: the window and the run work on, nothing is drawn.
TEST_F(WindowTest, WithoutOpenGLGoStillRunsTheSteps) {
  QTest::qWait(100);
  ASSERT_EQ(form->Surface(), nullptr) << "OpenGL was available after all";
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  EXPECT_EQ(form->Edit2->text(), "0.15");
  ASSERT_TRUE(WaitFor([&] { return form->Timer7->isActive(); }));
  QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
  EXPECT_EQ(form->Simulation().BallHeight, buoyancy::StartHeight);
}

}  // namespace
