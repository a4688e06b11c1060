#pragma once

#include <string>
#include <utility>

#include "form_defaults.h"
#include "form_view.h"
#include "parameter_entry.h"
#include "run_record.h"
#include "simulation_state.h"
#include "spoken_state.h"

namespace buoyancy {

// The window's behaviour, the same in every front end: Go!, Restart, the two steps, which
// timer each of them switches and which field holds which parameter. A front end keeps its
// components (FormView) and calls these handlers from its buttons and timers; the drawing, the
// layout and ending the program stay with it.
class FormCore : private StepTimers, private ParameterForm {
 public:
  // Drives `view`, which must outlive the core; nothing is shown or started yet.
  explicit FormCore(FormView& view);

  // Once the components exist: the fields take the def's texts and the timers its intervals,
  // Timer1 starts (it cannot tick before the front end's event loop runs) and the simulation
  // takes its creation values, TimeStep from the immersion interval.
  void Start(const FormDef& def);
  // Go!: enters the three fields (see EnterParameters) with the current decimal separator.
  // The Go! that starts the immersion begins a run in the record; a later one goes into it.
  void BitBtn1Click();
  // Restart: both step timers off, the ball back at the bottom, the fields left alone; the
  // record's run ends.
  void BitBtn2Click();
  // Immersion timer tick.
  void Timer4Timer();
  // Settling timer tick.
  void Timer7Timer();
  // Switches all three timers off: the program is ending, and so is the record's run.
  void StopTimers();
  // For a front end that cannot close: from now on Go! and Restart do nothing and no step
  // switches a timer on. The caller stops the timers.
  void End();
  bool Ended() const { return FEnded; }

  // The decimal separator the fields are read and written with (one character, UTF-8).
  void SetDecimalSeparator(std::string separator) { FDecimalSeparator = std::move(separator); }
  const std::string& DecimalSeparator() const { return FDecimalSeparator; }
  const SimulationState& Simulation() const { return FState; }
  // The run going on, or the last one, step by step (see RunRecord).
  const RunRecord& Record() const { return FRecord; }
  RunRecord& Record() { return FRecord; }
  // Whether the immersion (Timer4) and settling (Timer7) steps are switched on.
  bool Immersing() const { return FImmersing; }
  bool Settling() const { return FSettling; }
  // What the ball is doing, in words (StateSentence of the current state and timers).
  std::string StateSentence() const;

 private:
  // Writes a field only when its text changes.
  void SetEdit(ParameterField field, const std::string& text);

  // StepTimers
  void SetImmersionEnabled(bool enabled) override;
  void SetSettlingEnabled(bool enabled) override;

  // ParameterForm
  std::string FieldText(ParameterField field) override;
  void SetFieldText(ParameterField field, const std::string& text) override;
  void ShowMessage(const EntryMessage& message) override;
  void ShowConversionError(const EntryMessage& message) override;

  FormView& FView;
  SimulationState FState;
  std::string FDecimalSeparator = ".";
  bool FEnded = false;
  bool FImmersing = false;
  bool FSettling = false;
  RunRecord FRecord;
};

}  // namespace buoyancy
