#pragma once

#include <string>

#include "parameter_entry.h"

namespace buoyancy {

// The window's three timers: view refresh, immersion step, settling step.
enum class FormTimer { Timer1, Timer4, Timer7 };

// The component name of the field holding a parameter ("Edit1", ...): the page's element id.
const char* EditName(ParameterField field);

// What the form core needs of a front end: its fields, its timers and its boxes. The core
// knows nothing of the widgets, the page or the toolkit behind them.
class FormView {
 public:
  virtual ~FormView() = default;
  // The field's text as typed, in UTF-8 (a NUL inside it included).
  virtual std::string EditText(ParameterField field) = 0;
  // Replaces the field's text. The core calls it only with a text that differs from the
  // field's, so the caret and the undo history of an unchanged field survive.
  virtual void SetEditText(ParameterField field, const std::string& text) = 0;
  // Sets a stopped timer's period in ms.
  virtual void SetTimerInterval(FormTimer timer, int intervalMs) = 0;
  // Switches a periodic timer on or off. Switching on a running timer must leave its period
  // running undisturbed (pressing Go! faster than the period would otherwise hold off every
  // step); switching on a stopped one starts a fresh period.
  virtual void SetTimerEnabled(FormTimer timer, bool enabled) = 0;
  // A modal box with the message, in the front end's language (message.Text() untranslated),
  // and one OK, and the stop icon when `error` (a text that is not a number); returns once
  // it is closed. Timers go on meanwhile.
  virtual void ShowBox(const EntryMessage& message, bool error) = 0;
};

}  // namespace buoyancy
