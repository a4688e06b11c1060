// The page's timer as the form core relies on it (FormView::SetTimerEnabled): switching on a
// running timer must leave its interval alone. Restarting it instead held off the immersion
// step under Go! pressed every 10 ms, and the ball barely rose.
#include "page_timer.h"

#include <emscripten/eventloop.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the timer asked of the browser, in order: "set <ms> -> <id>", "clear <id>".
std::vector<std::string> Calls;
void (*LastCallback)(void*) = nullptr;
void* LastUserData = nullptr;
long NextId = 1;

}  // namespace

extern "C" long emscripten_set_interval(void (*callback)(void*), double intervalMs,
                                        void* userData) {
  LastCallback = callback;
  LastUserData = userData;
  const long id = NextId++;
  Calls.push_back("set " + std::to_string(static_cast<int>(intervalMs)) + " -> " +
                  std::to_string(id));
  return id;
}

extern "C" void emscripten_clear_interval(long id) {
  Calls.push_back("clear " + std::to_string(id));
}

namespace {

class PageTimerTest : public testing::Test {
 protected:
  void SetUp() override {
    Calls.clear();
    NextId = 1;
  }
};

TEST_F(PageTimerTest, OnKeepsARunningIntervalOffClearsItOnStartsAFreshOne) {
  int ticks = 0;
  buoyancy::web::PageTimer timer([&] { ++ticks; });
  timer.SetInterval(20);
  EXPECT_FALSE(timer.Enabled());
  timer.SetEnabled(true);
  timer.SetEnabled(true);
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(Calls, (std::vector<std::string>{"set 20 -> 1"})) << "a running timer was restarted";

  LastCallback(LastUserData);
  EXPECT_EQ(ticks, 1);

  timer.SetEnabled(false);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Enabled());
  timer.SetInterval(10);
  timer.SetEnabled(true);
  EXPECT_EQ(Calls, (std::vector<std::string>{"set 20 -> 1", "clear 1", "set 10 -> 2"}));
}

TEST_F(PageTimerTest, DestroyingARunningTimerClearsItsInterval) {
  {
    buoyancy::web::PageTimer timer([] {});
    timer.SetInterval(5);
    timer.SetEnabled(true);
  }
  {
    buoyancy::web::PageTimer idle([] {});
  }
  EXPECT_EQ(Calls, (std::vector<std::string>{"set 5 -> 1", "clear 1"}));
}

}  // namespace
