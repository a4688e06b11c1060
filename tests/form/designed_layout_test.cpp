// The designed layout as the C++ front ends get it: whole, and consistent in itself.
#include "designed_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace buoyancy {
namespace {

// Captions with the characters that CMake and C++ treat specially (a backslash, a semicolon,
// quotes' neighbours) come through the generated table as written.
TEST(DesignedLayoutTest, CaptionsComeThroughAsWritten) {
  EXPECT_STREQ(FindDesignedControl("StaticText4")->Caption, "Плотность ж. кг\\м^3, (>0)");
  EXPECT_STREQ(FindDesignedControl("StaticText2")->Caption, "Радиус шара,м, (0;0.5)");
  EXPECT_STREQ(FindDesignedControl("BitBtn1")->Caption, "Go!");
  EXPECT_STREQ(FindDesignedControl("Edit1")->Caption, "");
  EXPECT_EQ(FindDesignedControl("Panel1"), nullptr);
  EXPECT_EQ(FindDesignedControl("Edit4"), nullptr);
}

// Every control has a name and a tab position of its own, lies within the panel, and each
// label names a field; the panel reaches past the client area on the right and at the bottom
// (which is what brings up the window's scroll bars).
TEST(DesignedLayoutTest, HangsTogether) {
  std::set<std::string> names;
  std::set<int> tabs;
  for (const DesignedControl& control : DesignedControls) {
    SCOPED_TRACE(control.Name);
    EXPECT_TRUE(names.insert(control.Name).second);
    EXPECT_TRUE(tabs.insert(control.TabOrder).second);
    EXPECT_GE(control.Left, 0);
    EXPECT_GE(control.Top, 0);
    EXPECT_LE(control.Left + control.Width, DesignedPanel.Width);
    EXPECT_LE(control.Top + control.Height, DesignedPanel.Height);
    if (control.Kind == ControlKind::Label) {
      const DesignedControl* field = FindDesignedControl(control.Field);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->Kind, ControlKind::Edit);
      EXPECT_GT(LabelRoom(control), 0);
    } else {
      EXPECT_STREQ(control.Field, "");
    }
  }
  EXPECT_EQ(*tabs.begin(), 0);
  EXPECT_EQ(*tabs.rbegin(), static_cast<int>(tabs.size()) - 1);
  EXPECT_GT(DesignedPanel.Left + DesignedPanel.Width, DesignedForm.ClientWidth);
  EXPECT_GT(DesignedPanel.Top + DesignedPanel.Height, DesignedForm.ClientHeight);
}

// A label's room runs to the next column, a label's or a button's (not the fields under the
// labels), less the gap.
TEST(DesignedLayoutTest, LabelRoomRunsToTheNextColumn) {
  const int gap = DesignedForm.LabelGap;
  EXPECT_EQ(
      LabelRoom(*FindDesignedControl("StaticText4")),
      FindDesignedControl("StaticText2")->Left - FindDesignedControl("StaticText4")->Left - gap);
  EXPECT_EQ(LabelRoom(*FindDesignedControl("StaticText1")),
            FindDesignedControl("BitBtn1")->Left - FindDesignedControl("StaticText1")->Left - gap);
}

// A caption may take its room, or the original caption's width where that is more, but never
// the whole column, at any scale.
TEST(DesignedLayoutTest, CaptionWidthStopsShortOfTheNextColumn) {
  const DesignedControl& label = *FindDesignedControl("StaticText4");
  const int room = LabelRoom(label);
  const int column = LabelColumn(label);
  EXPECT_EQ(CaptionWidth(label, 10), room);
  EXPECT_EQ(CaptionWidth(label, room + 1), room + 1);
  EXPECT_EQ(CaptionWidth(label, column + 50), column);
  EXPECT_EQ(CaptionWidth(label, 10, 192), 2 * room);
  EXPECT_EQ(CaptionWidth(label, 3 * column, 144), column * 3 / 2);
}

}  // namespace
}  // namespace buoyancy
