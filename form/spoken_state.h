#pragma once

#include <limits>
#include <string>

#include "simulation_state.h"

namespace buoyancy {

// The context of the texts below for their translations, whose source texts they are.
inline constexpr const char* SpokenStateContext = "SpokenState";

// What the ball is doing, in the words a screen reader speaks for it.
enum class BallMotion {
  AtBottom,         // no run: the ball waits at its start height
  Rising,           // moving up below the surface
  AboveSurface,     // moving up above the surface
  FallingBack,      // moving down after rising
  Floating,         // settled at the surface
  Sinking,          // heavier than the liquid, on its way down
  RestingOnBottom,  // heavier than the liquid (or neutral), not moving any more
  NotFinite,        // height, velocity or step shift is infinite or NaN
};

// Classifies `state`, given whether the immersion (Timer4) and settling (Timer7) timers run.
// Reads only the state: the same state always gives the same answer.
BallMotion MotionOf(const SimulationState& state, bool immersing, bool settling);

// The English sentence for `motion` (UTF-8), one of the program's own texts.
const char* MotionSentence(BallMotion motion);

// MotionSentence(MotionOf(...)): what the page's live region and the desktop picture's
// accessible description say.
std::string StateSentence(const SimulationState& state, bool immersing, bool settling);

// Paces what is said of the ball, the same on the page and the desktop: each new state sentence
// at most once a second. A change within the second is said once the second is over, and only
// the latest one; a change undone within it is not said at all.
class SpokenStatePace {
 public:
  // The least time between two sentences said, in ms.
  static constexpr double IntervalMs = 1000;

  // Whether `sentence`, the state sentence at `nowMs` (ms on a steady clock), is to be said now;
  // called with the current sentence often (on each view refresh). The first is said at once.
  bool Due(const std::string& sentence, double nowMs);

 private:
  std::string FSaid;
  double FSaidAt = -std::numeric_limits<double>::infinity();
};

// The picture's accessible name: what the scene shows.
const char* PictureName();

// The words shown in the picture's place where it cannot be drawn: the page without WebGL,
// the window without OpenGL.
const char* NoPictureNote();

}  // namespace buoyancy
