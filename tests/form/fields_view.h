// A front end that only holds its three fields, for tests that drive the form core's handlers
// and timers themselves.
#pragma once

#include <functional>
#include <string>

#include "form_core.h"

namespace buoyancy {

// Fields, no timers of its own; a box runs `InBox` (when set) before it closes, as a nested
// loop runs ticks.
class FieldsView final : public FormView {
 public:
  std::string EditText(ParameterField field) override { return Texts[static_cast<int>(field)]; }
  void SetEditText(ParameterField field, const std::string& text) override {
    Texts[static_cast<int>(field)] = text;
  }
  void SetTimerInterval(FormTimer, int) override {}
  void SetTimerEnabled(FormTimer, bool) override {}
  void ShowBox(const EntryMessage&, bool) override {
    if (InBox) InBox();
  }
  // Types the three texts into the fields, as a user would before Go!.
  void Type(const char* density, const char* radius, const char* mass) {
    Texts[0] = density;
    Texts[1] = radius;
    Texts[2] = mass;
  }

  std::string Texts[3];
  std::function<void()> InBox;
};

}  // namespace buoyancy
