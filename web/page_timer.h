#pragma once

#include <functional>

namespace buoyancy::web {

// A periodic browser timer (setInterval) with an on/off switch, like the desktop's timers.
class PageTimer {
 public:
  explicit PageTimer(std::function<void()> onTick);
  ~PageTimer();
  PageTimer(const PageTimer&) = delete;
  PageTimer& operator=(const PageTimer&) = delete;

  // Switching on a running timer leaves its period undisturbed; switching on a stopped one
  // starts a fresh period.
  void SetEnabled(bool enabled);
  bool Enabled() const { return id_ != 0; }
  // Milliseconds between ticks; a change takes effect when the timer is next switched on.
  void SetInterval(int intervalMs) { intervalMs_ = intervalMs; }
  int Interval() const { return intervalMs_; }

 private:
  static void Tick(void* self);
  int intervalMs_ = 0;
  std::function<void()> onTick_;
  long id_ = 0;
};

}  // namespace buoyancy::web
