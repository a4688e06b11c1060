// Keystrokes arriving in a burst, queued by the window system before the window takes any, as
// a fast typist, xdotool or an input method delivers them: each field ends up with exactly what
// was typed, in order, editing keys and all.
#include <qpa/qwindowsysteminterface.h>

#include <QLineEdit>
#include <QWindow>

#include "window_fixture.h"

namespace {

// Queues a press and a release of `key` carrying `text`, for the window's focused widget.
void Queue(QWindow* window, int key, const QString& text = QString()) {
  QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text);
  QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

void QueueText(QWindow* window, const QString& text) {
  for (const QChar c : text) Queue(window, Qt::Key_unknown, c);
}

// Handles the queued keystrokes and whatever they leave waiting.
void Deliver() {
  while (QWindowSystemInterface::windowSystemEventsQueued() > 0) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

TEST_F(WindowTest, ABurstOfKeystrokesEndsUpInOrder) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QWindow* window = form->windowHandle();
  form->Edit2->setFocus();
  form->Edit2->selectAll();
  // Typed over the selection, a character taken back, the caret moved: "0.45" becomes "0.4".
  QueueText(window, QStringLiteral("0.45"));
  Queue(window, Qt::Key_Backspace, QStringLiteral("\b"));
  Queue(window, Qt::Key_Home);
  QueueText(window, QStringLiteral("-"));
  Queue(window, Qt::Key_Tab, QStringLiteral("\t"));
  // The focus moved on to the density field (tab order: radius, density), its text selected.
  QueueText(window, QStringLiteral("9"));
  Deliver();
  EXPECT_EQ(form->Edit2->text(), "-0.4");
  EXPECT_EQ(form->Edit1->text(), "9");
}

// No cap on what is typed: far past QLineEdit's default of 32767 characters, every one is held.
TEST_F(WindowTest, ALongBurstIsHeldWhole) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Edit3->setFocus();
  form->Edit3->selectAll();
  QString typed;
  for (int i = 0; i < 50000; ++i) typed += QChar(u'0' + i % 10);
  QueueText(form->windowHandle(), typed);
  Deliver();
  EXPECT_TRUE(form->Edit3->text() == typed) << form->Edit3->text().size() << " characters";
}

}  // namespace
