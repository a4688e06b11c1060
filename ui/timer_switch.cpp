#include "timer_switch.h"

#include <QTimer>

namespace buoyancy {

void SwitchTimer(QTimer& timer, bool enabled) {
  if (!enabled) {
    timer.stop();
  } else if (!timer.isActive()) {
    // QTimer::start() on a running timer would restart its period.
    timer.start();
  }
}

}  // namespace buoyancy
