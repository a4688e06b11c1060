#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

// What a message box showed while it was open.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
  bool okOnly = false;
  bool modal = false;
};

// Clicks `button` and serves every message box that opens meanwhile: records it, runs
// `whileOpen` inside the box's own event loop, then closes it with the next key of
// `closeKeys` (Escape once they run out), as a user at the keyboard would.
inline std::vector<SeenBox> ClickServingBoxes(QAbstractButton* button,
                                              std::vector<Qt::Key> closeKeys = {},
                                              const std::function<void()>& whileOpen = {}) {
  std::vector<SeenBox> seen;
  QTimer poll;
  poll.setInterval(20);
  QPointer<QMessageBox> last;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box == last || !box->isVisible()) return;
    last = box;
    SeenBox s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    s.buttonCount = static_cast<int>(box->buttons().size());
    s.okOnly = s.buttonCount == 1 && box->standardButton(box->buttons().front()) == QMessageBox::Ok;
    s.modal = box->isModal();
    seen.push_back(s);
    if (whileOpen) whileOpen();
    const size_t index = seen.size() - 1;
    QTest::keyClick(box, index < closeKeys.size() ? closeKeys[index] : Qt::Key_Escape);
  });
  poll.start();
  QTest::mouseClick(button, Qt::LeftButton);
  poll.stop();
  return seen;
}
