#pragma once

// The window as designed: designed_layout.json, turned into the constants below when the
// build is configured. Lengths in pixels of a 96 dots-per-inch screen; a front end scales them
// with its screen.
namespace buoyancy {

enum class ControlKind { Label, Edit, Button };

// One control on the panel, placed relative to the panel's top left corner.
struct DesignedControl {
  const char* Name;  // the component name: "Edit1", ... (the page's element id)
  ControlKind Kind;
  const char* Caption;           // UTF-8: a label's source text, a button's caption; "" else
  int Left, Top, Width, Height;  // px; a label's width is a design value: it fits its caption
  int TabOrder;                  // position in the window's tab order; labels take no focus
  const char* Field;             // the field a label names; "" for the others
};

// The panel, relative to the client area's top left corner; it may reach past the area.
struct DesignedPanelPlace {
  const char* Name;
  int Left, Top, Width, Height;  // px
  int Red, Green, Blue;          // its colour, 0 to 255 each
};

struct DesignedWindow {
  const char* Name;
  const char* Caption;
  int Left, Top;                   // px: the frame's top left corner on the screen
  int ClientWidth, ClientHeight;   // px
  int CaptionHeight, BorderWidth;  // px: the frame around the client area
  int FontPixelSize;               // px: the character height
  int LabelGap;                    // px: the least room a label leaves before the next column
};

}  // namespace buoyancy

// DesignedForm, DesignedFontFamilies (the designed face first, then its stand-ins),
// DesignedPanel and DesignedControls (in the order they are created).
#include "designed_layout_table.h"

namespace buoyancy {

// The designed control named `name`; nullptr where there is none.
const DesignedControl* FindDesignedControl(const char* name);

// The width (px) of a label's column: up to the next column to its right (a label's or a
// button's), which no caption may reach.
int LabelColumn(const DesignedControl& label);

// The width (px) a label may take at least: its column less the gap before the next one.
int LabelRoom(const DesignedControl& label);

// The width (px at `dpi` dots per inch) a label's caption may take before it breaks: its room,
// or the original caption's width (`originalWidth`, px at `dpi`) where that is more, but never
// up to the next column.
int CaptionWidth(const DesignedControl& label, int originalWidth, int dpi = 96);

}  // namespace buoyancy
