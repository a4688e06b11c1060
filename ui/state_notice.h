#pragma once

#include <QString>
#include <QWidget>

namespace buoyancy {

// Tells a screen reader what the ball is doing, as the page's live region does: a notification
// in the window, shown anew with each sentence (screen readers such as Orca speak a notification
// as it shows). It has no size and takes neither focus nor clicks.
class StateNotice : public QWidget {
 public:
  explicit StateNotice(QWidget* window);

  // Puts `sentence` in the notice. The first is the state the window opens in and is only
  // held; each later one is announced.
  void Say(const QString& sentence);
};

}  // namespace buoyancy
