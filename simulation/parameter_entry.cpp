#include "parameter_entry.h"

#include "number_text.h"

namespace buoyancy {

std::string EntryMessage::Text() const { return WithArgument(Source, Argument); }

void EnterParameters(SimulationState& state, ParameterForm& form, StepTimers& timers,
                     std::string_view separator) {
  // Everything is converted before anything is stored, so a refused text leaves the run as it
  // was instead of half-updated.
  Extended density;
  Extended radius;
  Extended mass;
  try {
    density = TextToFloat(form.FieldText(ParameterField::Density), separator);
    radius = TextToFloat(form.FieldText(ParameterField::Radius), separator);
    mass = TextToFloat(form.FieldText(ParameterField::Mass), separator);
  } catch (const ConversionError& error) {
    form.ShowConversionError({ConversionMessage, error.Text()});
    return;
  }

  // The running steps keep the previous parameters while a message is open; only checked
  // values ever reach them.
  if (radius > MaxRadius) {
    form.ShowMessage({RadiusMessage, {}});
    radius = ReplacementRadius;
  }
  form.SetFieldText(ParameterField::Radius, FloatToText(radius, separator));
  if (!(mass > Extended(0))) {
    form.ShowMessage({MassMessage, {}});
    mass = ReplacementMass;
  }
  form.SetFieldText(ParameterField::Mass, FloatToText(mass, separator));
  if (!(density > Extended(0))) {
    form.ShowMessage({DensityMessage, {}});
    density = ReplacementDensity;
  }
  form.SetFieldText(ParameterField::Density, FloatToText(density, separator));

  state.LiquidDensity = density;
  state.BallRadius = radius;
  state.BallMass = mass;
  timers.SetImmersionEnabled(true);
}

}  // namespace buoyancy
