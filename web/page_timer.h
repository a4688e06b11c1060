#pragma once

#include <functional>

namespace buoyancy::web {

// A periodic browser timer (setInterval) with an on/off switch, like the desktop's timers.
class PageTimer {
 public:
  PageTimer(int intervalMs, std::function<void()> onTick);
  ~PageTimer();
  PageTimer(const PageTimer&) = delete;
  PageTimer& operator=(const PageTimer&) = delete;

  // Switching on a running timer leaves its period undisturbed; switching on a stopped one
  // starts a fresh period.
  void SetEnabled(bool enabled);
  bool Enabled() const { return id_ != 0; }
  // Milliseconds between ticks.
  int Interval() const { return intervalMs_; }

 private:
  static void Tick(void* self);
  int intervalMs_;
  std::function<void()> onTick_;
  long id_ = 0;
};

}  // namespace buoyancy::web
