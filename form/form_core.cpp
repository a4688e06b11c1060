/*
 * Front-end clicks and ticks go from here to the step and entry functions, which work on FState
 * and call back through the core's private bases to reach the view's fields, boxes and timers.
 * FImmersing and FSettling mirror the step timers, since FormView has no query for them. Start
 * must run before the handlers.
 */
#include "form_core.h"

#include "steps.h"

namespace buoyancy {

FormCore::FormCore(FormView& view) : FView(view) {}

void FormCore::Start(const FormDef& def) {
  SetEdit(ParameterField::Density, def.DensityText);
  SetEdit(ParameterField::Radius, def.RadiusText);
  SetEdit(ParameterField::Mass, def.MassText);
  // Intervals go in before any timer is enabled: SetTimerInterval expects a stopped timer.
  FView.SetTimerInterval(FormTimer::Timer1, def.RefreshIntervalMs);
  FView.SetTimerInterval(FormTimer::Timer4, def.ImmersionIntervalMs);
  FView.SetTimerInterval(FormTimer::Timer7, def.SettlingIntervalMs);
  FView.SetTimerEnabled(FormTimer::Timer1, true);
  InitializeSimulation(FState, def.ImmersionIntervalMs);
}

void FormCore::BitBtn1Click() {
  if (FEnded) return;
  EnterParameters(FState, *this, *this, FDecimalSeparator);
}

void FormCore::BitBtn2Click() {
  if (FEnded) return;
  Restart(FState, *this);
}

void FormCore::Timer4Timer() { ImmersionStep(FState, *this); }

void FormCore::Timer7Timer() { SettlingStep(FState); }

std::string FormCore::StateSentence() const {
  // The qualifier is needed: the member of the same name hides the free function.
  return buoyancy::StateSentence(FState, FImmersing, FSettling);
}

void FormCore::StopTimers() {
  // Bypasses SetImmersionEnabled and SetSettlingEnabled, which return early once FEnded is set, so
  // this works after End too.
  FImmersing = FSettling = false;
  FView.SetTimerEnabled(FormTimer::Timer1, false);
  FView.SetTimerEnabled(FormTimer::Timer4, false);
  FView.SetTimerEnabled(FormTimer::Timer7, false);
}

void FormCore::End() { FEnded = true; }

void FormCore::SetEdit(ParameterField field, const std::string& text) {
  // Setting the same text would still reset the caret and the undo history.
  if (FView.EditText(field) != text) FView.SetEditText(field, text);
}

// A Go! that was waiting in a box when the program ended must not start the run again.
void FormCore::SetImmersionEnabled(bool enabled) {
  if (FEnded) return;
  FImmersing = enabled;
  FView.SetTimerEnabled(FormTimer::Timer4, enabled);
}

void FormCore::SetSettlingEnabled(bool enabled) {
  if (FEnded) return;
  FSettling = enabled;
  FView.SetTimerEnabled(FormTimer::Timer7, enabled);
}

std::string FormCore::FieldText(ParameterField field) { return FView.EditText(field); }

void FormCore::SetFieldText(ParameterField field, const std::string& text) { SetEdit(field, text); }

// ShowBox returns only when closed, and timers keep ticking meanwhile, so FState may have changed
// by then.
void FormCore::ShowMessage(const EntryMessage& message) { FView.ShowBox(message, false); }

void FormCore::ShowConversionError(const EntryMessage& message) { FView.ShowBox(message, true); }

}  // namespace buoyancy
