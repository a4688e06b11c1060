// Characters typed into the radius field as fast as the window system delivers them, as a
// burst from a keyboard, xdotool or an input method arrives: every keystroke queued first,
// then the window catches up. The time until the field holds all of them.
#include <benchmark/benchmark.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fpu_environment.h"
#include "unit1.h"

namespace {

TForm1* Window = nullptr;

void BM_TypeIntoTheRadiusField(benchmark::State& bench) {
  const int count = static_cast<int>(bench.range(0));
  QLineEdit* field = Window->Edit2;
  QWindow* window = Window->windowHandle();
  QString typed;
  for (int i = 0; i < count; ++i) typed += QChar(u'0' + i % 10);
  for (auto _ : bench) {
    bench.PauseTiming();
    field->clear();
    field->setFocus();
    for (const QChar c : typed) {
      const int key = Qt::Key_0 + (c.unicode() - u'0');
      QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, c);
      QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, c);
    }
    bench.ResumeTiming();
    // Until every keystroke is handled and nothing is left waiting.
    while (QWindowSystemInterface::windowSystemEventsQueued() > 0)
      QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  if (field->text() != typed) bench.SkipWithError("the field does not hold what was typed");
  bench.SetItemsProcessed(bench.iterations() * count);
}
BENCHMARK(BM_TypeIntoTheRadiusField)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  // No display is needed; an X display given on purpose is taken.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  TForm1 window;
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    std::fprintf(stderr, "field_typing_benchmarks: the window did not become active\n");
    return 1;
  }
  Window = &window;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
