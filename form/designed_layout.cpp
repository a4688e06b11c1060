#include "designed_layout.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace buoyancy {

const DesignedControl* FindDesignedControl(const char* name) {
  for (const DesignedControl& control : DesignedControls) {
    if (std::strcmp(control.Name, name) == 0) return &control;
  }
  return nullptr;
}

int LabelColumn(const DesignedControl& label) {
  // The next column starts at the nearest control to the right: a label's or a button's.
  int next = INT_MAX;
  for (const DesignedControl& control : DesignedControls) {
    if (control.Kind != ControlKind::Edit && control.Left > label.Left && control.Left < next) {
      next = control.Left;
    }
  }
  return next - label.Left;
}

int LabelRoom(const DesignedControl& label) { return LabelColumn(label) - DesignedForm.LabelGap; }

int CaptionWidth(const DesignedControl& label, int originalWidth, int dpi) {
  // Scaled to the nearest pixel, as the window system scales the designed lengths.
  const auto scaled = [dpi](int length) { return (length * dpi + 48) / 96; };
  return std::min(scaled(LabelColumn(label)), std::max(scaled(LabelRoom(label)), originalWidth));
}

}  // namespace buoyancy
