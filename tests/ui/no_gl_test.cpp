#include <QLineEdit>
#include <QPushButton>

#include "box_driver.h"
#include "extended_literal.h"
#include "window_fixture.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;

// Run where no OpenGL context can be had: no picture is put in the window at all.
TEST_F(WindowTest, WithoutOpenGLThereIsNoPicture) {
  EXPECT_EQ(form->Surface(), nullptr) << "OpenGL was available after all";
  EXPECT_EQ(form->Picture(), nullptr);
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
