/*
 * Holds the two density tables and the lookups and texts made from them. Everything here reads the
 * same tables, so a row added to one is at once found by name, offered in messages and printed in
 * the listing.
 */
#include "presets.h"

#include <cstdio>

#include "number_text.h"
#include "simulation_state.h"

namespace buoyancy::trace {

const std::vector<Preset>& LiquidPresets() {
  // Built on the first call, so code that runs during static initialisation can use it too.
  static const std::vector<Preset> presets = {
      {"water", Extended(1000)},   {"seawater", Extended(1029)}, {"oil", Extended(920)},
      {"gasoline", Extended(680)}, {"honey", Extended(1440)},    {"mercury", Extended(13593)}};
  return presets;
}

const std::vector<Preset>& BallPresets() {
  static const std::vector<Preset> presets = {{"wood", Extended(400)},
                                              {"ice", Extended(919)},
                                              {"styrofoam", Extended(150)},
                                              {"aluminium", Extended(2700)},
                                              {"steel", Extended(7850)}};
  return presets;
}

std::optional<Extended> FindPreset(const std::vector<Preset>& presets, std::string_view name) {
  // Compares characters, case included: "steel" is found, "Steel" is not.
  for (const Preset& preset : presets)
    if (name == preset.Name) return preset.Density;
  return std::nullopt;
}

std::string PresetNames(const std::vector<Preset>& presets) {
  std::string names;
  for (const Preset& preset : presets)
    names += (names.empty() ? "" : ", ") + std::string(preset.Name);
  return names;
}

namespace {

std::string Table(const std::vector<Preset>& presets) {
  std::string table;
  for (const Preset& preset : presets) {
    char line[64];
    // The name is padded to 10 columns and the number right-aligned in 6; a row past 63 characters
    // would be cut and lose its newline.
    std::snprintf(line, sizeof line, "  %-10s %6s\n", preset.Name,
                  FloatToText(preset.Density, ".").c_str());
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

Extended BallMass(Extended materialDensity, Extended radius) {
  return materialDensity * BallVolume(radius);
}

}  // namespace buoyancy::trace
