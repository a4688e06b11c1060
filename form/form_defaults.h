#pragma once

#include <string>
#include <string_view>

namespace buoyancy {

// What a window starts with: the texts of its three fields and the intervals of its timers.
struct FormDef {
  std::string DensityText;  // Edit1, kg/m^3
  std::string RadiusText;   // Edit2, m
  std::string MassText;     // Edit3, kg
  int RefreshIntervalMs;    // Timer1: the view is set up again and repainted
  int ImmersionIntervalMs;  // Timer4: one immersion step
  int SettlingIntervalMs;   // Timer7: one settling step
};

// The defaults, the numbers written with `separator` (one character, UTF-8) so that the
// untouched fields read back under it: density 1000, radius 0.15, mass 5; 5, 20 and 10 ms.
FormDef DefaultFormDef(std::string_view separator);

}  // namespace buoyancy
