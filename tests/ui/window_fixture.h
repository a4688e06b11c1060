#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "unit1.h"

// Types a text into a field as a user would: select all, then type over it.
inline void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

// A shown window, as the program opens it.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override { form.reset(); }

  std::unique_ptr<TForm1> form;
};

// Waits up to `ms` for `condition`, handling events meanwhile. The default is generous: on a
// loaded machine with two cores a window manager or the X server can take seconds to answer,
// and a condition that holds ends the wait at once.
template <typename Condition>
bool WaitFor(Condition condition, int ms = 20000) {
  return QTest::qWaitFor(condition, ms);
}
