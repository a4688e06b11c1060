#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extended.h"

namespace buoyancy::trace {

// A named material and its density in kg/m^3.
struct Preset {
  const char* Name;
  Extended Density;
};

const std::vector<Preset>& LiquidPresets();
// Ball materials; the mass follows from the material's density and the ball's volume.
const std::vector<Preset>& BallPresets();

// The density of the named preset in the list, if there is one of that name.
std::optional<Extended> FindPreset(const std::vector<Preset>& presets, std::string_view name);

// The names of the presets, separated by ", ", for messages.
std::string PresetNames(const std::vector<Preset>& presets);

// Both tables as printed by --list-presets, ending in a newline.
std::string PresetListing();

// The mass of a ball of the given density and radius: the density times the volume the
// immersion step computes, in the same order, so mass / volume reproduces the density.
Extended BallMass(Extended materialDensity, Extended radius);

}  // namespace buoyancy::trace
