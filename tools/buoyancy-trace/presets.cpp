#include "presets.h"

#include <cstdio>

#include "number_text.h"
#include "simulation_state.h"

namespace buoyancy::trace {

const std::vector<Preset>& LiquidPresets() {
  static const std::vector<Preset> presets = {
      {"water", 1000.0L},   {"seawater", 1029.0L}, {"oil", 920.0L},
      {"gasoline", 680.0L}, {"honey", 1440.0L},    {"mercury", 13593.0L}};
  return presets;
}

const std::vector<Preset>& BallPresets() {
  static const std::vector<Preset> presets = {{"wood", 400.0L},
                                              {"ice", 919.0L},
                                              {"styrofoam", 150.0L},
                                              {"aluminium", 2700.0L},
                                              {"steel", 7850.0L}};
  return presets;
}

std::optional<long double> FindPreset(const std::vector<Preset>& presets, std::string_view name) {
  for (const Preset& preset : presets)
    if (name == preset.Name) return preset.Density;
  return std::nullopt;
}

std::string PresetNames(const std::vector<Preset>& presets) {
  std::string names;
  for (const Preset& preset : presets) names += (names.empty() ? "" : ", ") + std::string(preset.Name);
  return names;
}

namespace {

std::string Table(const std::vector<Preset>& presets) {
  std::string table;
  for (const Preset& preset : presets) {
    char line[64];
    std::snprintf(line, sizeof line, "  %-10s %6s\n", preset.Name,
                  FloatToText(preset.Density, '.').c_str());
    table += line;
  }
  return table;
}

}  // namespace

std::string PresetListing() {
  return "liquids for --liquid, density in kg/m^3:\n" + Table(LiquidPresets()) +
         "ball materials for --ball, density in kg/m^3 (mass = density x ball volume):\n" +
         Table(BallPresets());
}

long double BallMass(long double materialDensity, long double radius) {
  const long double volume = ((VolumeFactor * radius) * radius) * radius;
  return materialDensity * volume;
}

}  // namespace buoyancy::trace
