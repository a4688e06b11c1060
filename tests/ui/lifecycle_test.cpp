/*
 * Runs the application's event loop with the fixture's window open, ends it in each of the listed
 * ways from a timer queued beforehand, and expects exit code 0 and a hidden window.
 */
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "window_fixture.h"

namespace {

struct EndCase {
  const char* name;
  std::function<void(TForm1&)> end;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndTest : public WindowTest, public testing::WithParamInterface<EndCase> {};

// Exit and the caption bar's close button both end the program's event loop.
TEST_P(EndTest, EndsTheEventLoop) {
  QTimer::singleShot(50, form.get(), [this] { GetParam().end(*form); });
  // Keeps a loop that does not end from hanging the test run: after 5 s exec() returns 99, which
  // fails the comparison with 0.
  QTimer failsafe;
  failsafe.setSingleShot(true);
  QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  failsafe.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndTest,
    testing::Values(EndCase{"ExitButton",
                            [](TForm1& f) { QTest::mouseClick(f.BitBtn3, Qt::LeftButton); }},
                    EndCase{"CloseButton", [](TForm1& f) { f.windowHandle()->close(); }}),
    [](const testing::TestParamInfo<EndCase>& param) { return std::string(param.param.name); });

}  // namespace
