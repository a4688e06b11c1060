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
  // The texts as entered: EnterParameters reads them before any box can open. The state is
  // taken before too, for a run this Go! may begin: while idle no step runs in a box.
  std::string density = FView.EditText(ParameterField::Density);
  std::string radius = FView.EditText(ParameterField::Radius);
  std::string mass = FView.EditText(ParameterField::Mass);
  const SimulationState before = FState;
  const bool wasImmersing = FImmersing;
  EnterParameters(FState, *this, *this, FDecimalSeparator);
  if (!FRecord.Active() && FImmersing && !wasImmersing && !FEnded) FRecord.Begin(before);
  // Steps that ran while a box was open are in the record before this Go!: the parameters
  // are stored only once every box is closed.
  FRecord.Go(FDecimalSeparator, std::move(density), std::move(radius), std::move(mass));
}

void FormCore::BitBtn2Click() {
  if (FEnded) return;
  Restart(FState, *this);
  FRecord.End(RecordEnd::Restart);
}

void FormCore::Timer4Timer() {
  ImmersionStep(FState, *this);
  FRecord.Immersed(FState, FSettling);
}

void FormCore::Timer7Timer() {
  SettlingStep(FState);
  FRecord.Settled();
}

std::string FormCore::StateSentence() const {
  // The qualifier is needed: the member of the same name hides the free function.
  return buoyancy::StateSentence(FState, FImmersing, FSettling);
}

void FormCore::StopTimers() {
  FRecord.End(RecordEnd::Exit);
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
