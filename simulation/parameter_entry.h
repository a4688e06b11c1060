#pragma once

#include <string>
#include <string_view>

#include "simulation_state.h"

namespace buoyancy {

// The three parameters, each typed into its field of the window: left to right, Edit1, Edit2,
// Edit3.
enum class ParameterField { Density, Radius, Mass };

// The range messages, in the program's own words; translations take them as their source
// texts, in this context.
inline constexpr const char* EntryMessageContext = "ParameterEntry";
inline constexpr const char* DensityMessage = "Cant be negative or equval 0";
inline constexpr const char* RadiusMessage =
    "error, incorrect size, \r\n please insert new number <=0,5";
inline constexpr const char* MassMessage = "Mass cant be negative";

// A message Go! shows: which one (its source text: a range message above, or
// ConversionMessage) and, for a refused text, that text.
struct EntryMessage {
  const char* Source;
  std::string Argument;  // stands for %1 in Source; empty for a range message
  // The message in the program's own words (UTF-8): Source with %1 replaced by Argument.
  std::string Text() const;
};

inline constexpr Extended MaxRadius = Extended::FromBits(0x3FFE, 0x8000000000000000);  // 0.5
inline constexpr Extended ReplacementRadius = MaxRadius;
inline constexpr Extended ReplacementMass{5};
inline constexpr Extended ReplacementDensity{1000};

// What Go! needs of the window: its three fields and its message boxes.
class ParameterForm {
 public:
  virtual ~ParameterForm() = default;
  // The field's text as typed.
  virtual std::string FieldText(ParameterField field) = 0;
  // Writes a field's text; writing the text it already holds must leave the field untouched.
  virtual void SetFieldText(ParameterField field, const std::string& text) = 0;
  // Shows a range message modally and returns once the user has closed it.
  virtual void ShowMessage(const EntryMessage& message) = 0;
  // Shows a conversion error (ConversionMessage and the refused text) in an error box and
  // returns once closed.
  virtual void ShowConversionError(const EntryMessage& message) = 0;
};

// Go!: reads all three fields with the given decimal separator (one character, UTF-8). If one is
// refused, shows the error and changes nothing. Otherwise checks radius, mass, density in that
// order, reporting and replacing each out-of-range value and writing each field back, then stores
// the three values and switches the immersion timer on. The motion is never reset.
void EnterParameters(SimulationState& state, ParameterForm& form, StepTimers& timers,
                     std::string_view separator);

}  // namespace buoyancy
