#include "spoken_state.h"

namespace buoyancy {

namespace {

// Every text read out to a screen reader user, in one table: the source texts of their
// translations (i18n/*.ts, context SpokenStateContext).
struct SpokenTexts {
  const char* Motion[8];
  const char* Picture;
  const char* NoPicture;
};

constexpr SpokenTexts English = {
    {
        "The ball rests at the bottom of the vessel.",   // AtBottom
        "The ball is rising through the liquid.",        // Rising
        "The ball is above the surface of the liquid.",  // AboveSurface
        "The ball is falling back.",                     // FallingBack
        "The ball is floating at the surface.",          // Floating
        "The ball is sinking.",                          // Sinking
        "The ball has sunk and rests on the bottom.",    // RestingOnBottom
        "The ball's motion has no finite value.",        // NotFinite
    },
    "A vessel of liquid seen from the side, with a ball in it",
    "This program cannot draw the picture here: it is drawn with OpenGL (in a browser, WebGL), "
    "which is turned off or not available (a setting, a school policy or an old graphics "
    "card). The fields, the buttons and the messages work as usual.",
};

}  // namespace

BallMotion MotionOf(const SimulationState& s, bool immersing, bool settling) {
  if (!s.BallHeight.IsFinite() || !s.Velocity.IsFinite() || !s.StepShift.IsFinite()) {
    return BallMotion::NotFinite;
  }
  if (!immersing) return BallMotion::AtBottom;
  const Extended zero{0};
  // The volume of the radius entered: the first immersion step computes it only after Go!.
  SimulationState entered = s;
  entered.BallVolume = BallVolume(s.BallRadius);
  const Extended factor = BuoyancyFactor(entered);
  // A heavy ball goes down until the bottom holds it at 0; a neutral one never moves.
  if (factor < zero && s.BallHeight > zero) return BallMotion::Sinking;
  if (!(factor > zero)) return BallMotion::RestingOnBottom;
  // The settling step holds the ball on its level, which stops rising once it passes the
  // surface: from then on the ball floats there.
  if (settling && !(s.SettleLevel < SurfaceHeight)) return BallMotion::Floating;
  // Velocity and the next shift both downward: the first step's small dip is no fall.
  if (s.Velocity < zero && s.StepShift < zero) return BallMotion::FallingBack;
  if (s.BallHeight > SurfaceHeight) return BallMotion::AboveSurface;
  return BallMotion::Rising;
}

const char* MotionSentence(BallMotion motion) { return English.Motion[static_cast<int>(motion)]; }

std::string StateSentence(const SimulationState& state, bool immersing, bool settling) {
  return MotionSentence(MotionOf(state, immersing, settling));
}

bool SpokenStatePace::Due(const std::string& sentence, double nowMs) {
  if (sentence == FSaid || nowMs - FSaidAt < IntervalMs) return false;
  FSaid = sentence;
  FSaidAt = nowMs;
  return true;
}

const char* PictureName() { return English.Picture; }

const char* NoPictureNote() { return English.NoPicture; }

}  // namespace buoyancy
