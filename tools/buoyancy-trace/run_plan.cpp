#include "run_plan.h"

#include <algorithm>

#include "form_defaults.h"
#include "number_text.h"
#include "parameter_entry.h"
#include "presets.h"

namespace buoyancy::trace {

namespace {

struct Source {
  const char* Option;
  std::size_t Count;
};

template <typename T>
const T& Pick(const std::vector<T>& values, std::size_t run) {
  return values[values.size() == 1 ? 0 : run];
}

}  // namespace

std::optional<std::vector<RunSetup>> PlanRuns(const TraceOptions& options, std::string& error) {
  const bool liquidPreset = options.DensityTexts.empty() && !options.LiquidNames.empty();
  const bool ballPreset = options.MassTexts.empty() && !options.BallNames.empty();
  const Source sources[] = {
      {liquidPreset ? "--liquid" : "--density",
       liquidPreset ? options.LiquidNames.size() : options.DensityTexts.size()},
      {"--radius", options.RadiusTexts.size()},
      {ballPreset ? "--ball" : "--mass",
       ballPreset ? options.BallNames.size() : options.MassTexts.size()},
      {"--settling-per-step", options.SettlingPerStep.size()}};
  std::size_t runs = 1;
  for (const Source& source : sources) runs = std::max(runs, source.Count);
  for (const Source& source : sources) {
    if (source.Count > 1 && source.Count != runs) {
      error = "--compare makes " + std::to_string(runs) + " runs, but " + source.Option +
              " is given " + std::to_string(source.Count) + " times; give it once or " +
              std::to_string(runs) + " times";
      return std::nullopt;
    }
  }

  const std::string& separator = options.Separator;
  // The window's defaults are numbers, so they are written with whatever separator is in use.
  const FormDef defaults = DefaultFormDef(separator);
  std::vector<RunSetup> setups(runs);
  for (std::size_t i = 0; i < runs; ++i) {
    RunSetup& setup = setups[i];
    setup.RadiusText =
        options.RadiusTexts.empty() ? defaults.RadiusText : Pick(options.RadiusTexts, i);
    if (!options.DensityTexts.empty()) {
      setup.DensityText = Pick(options.DensityTexts, i);
    } else if (liquidPreset) {
      setup.Liquid = Pick(options.LiquidNames, i);
      setup.DensityText = FloatToText(*FindPreset(LiquidPresets(), setup.Liquid), separator);
    } else {
      setup.DensityText = defaults.DensityText;
    }
    setup.MassText = options.MassTexts.empty() ? defaults.MassText : Pick(options.MassTexts, i);
    if (ballPreset) {
      setup.Ball = Pick(options.BallNames, i);
      // A radius that is not a number is refused when the run is entered; the mass is moot.
      if (const auto radius = ParseFloat(setup.RadiusText, separator)) {
        // The mass belongs to the ball that will actually run: an oversized radius is
        // replaced when the run is entered, so the preset follows the replacement.
        const Extended runRadius = *radius > MaxRadius ? ReplacementRadius : *radius;
        const Extended mass = BallMass(*FindPreset(BallPresets(), setup.Ball), runRadius);
        if (!mass.IsFinite()) {
          error =
              "--ball " + setup.Ball + " with radius " + setup.RadiusText + " gives no finite mass";
          return std::nullopt;
        }
        setup.PresetMass = mass;
        setup.MassText = FloatToText(mass, separator);
      }
    }
    if (!options.SettlingPerStep.empty()) setup.SettlingPerStep = Pick(options.SettlingPerStep, i);
  }
  return setups;
}

}  // namespace buoyancy::trace
