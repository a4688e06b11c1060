/*
 * Keeps one browser interval whose id doubles as the on/off state, zero meaning stopped.
 */
#include "page_timer.h"

#include <emscripten/eventloop.h>

#include <utility>

namespace buoyancy::web {

PageTimer::PageTimer(std::function<void()> onTick) : onTick_(std::move(onTick)) {}

// The browser holds a bare pointer to this object, so the interval must end with it.
PageTimer::~PageTimer() { SetEnabled(false); }

void PageTimer::SetEnabled(bool enabled) {
  if (enabled && id_ == 0) {
    id_ = emscripten_set_interval(&PageTimer::Tick, intervalMs_, this);
  } else if (!enabled && id_ != 0) {
    emscripten_clear_interval(id_);
    id_ = 0;
  }
}

void PageTimer::Tick(void* self) { static_cast<PageTimer*>(self)->onTick_(); }

}  // namespace buoyancy::web
