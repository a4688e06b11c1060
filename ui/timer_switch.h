#pragma once

class QTimer;

namespace buoyancy {

// Switches a periodic timer on or off. Switching on a running timer leaves its period running
// undisturbed; switching on a stopped one starts a fresh period.
void SwitchTimer(QTimer& timer, bool enabled);

}  // namespace buoyancy
