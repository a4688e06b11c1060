#pragma once

// The two calls of emscripten's event loop the page's timer makes, for building it natively;
// page_timer_test.cpp defines them and records what the timer asks of the browser.
extern "C" {
long emscripten_set_interval(void (*callback)(void* userData), double intervalMs, void* userData);
void emscripten_clear_interval(long id);
}
