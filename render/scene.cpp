#include "scene.h"

#include <algorithm>

namespace buoyancy {

Colour AmbientColour(Colour colour) {
  // In float, as the GL evaluates it: emission 0 + ambient light x material ambient.
  const auto lit = [](float component) {
    return std::clamp(0.0f + LightModelAmbient * component, 0.0f, 1.0f);
  };
  return {lit(colour.Red), lit(colour.Green), lit(colour.Blue), colour.Alpha};
}

Extended AspectRatio(int outerWidth, int outerHeight) {
  return Extended(outerWidth) / Extended(outerHeight);
}

ViewVolume ViewVolumeFor(Extended aspectRatio) {
  return {(Extended(-4) * aspectRatio).ToDouble(),
          (Extended(4) * aspectRatio).ToDouble(),
          -3.0,
          10.0,
          1.0,
          15.0};
}

}  // namespace buoyancy
