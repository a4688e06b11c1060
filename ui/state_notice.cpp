#include "state_notice.h"

#include "accessible_roles.h"

namespace buoyancy {

StateNotice::StateNotice(QWidget* window) : QWidget(window) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  // Hidden until its first announcement, also once the window shows.
  hide();
  SetAccessibleRole(*this, QAccessible::Notification);
}

void StateNotice::Say(const QString& sentence) {
  const bool announced = !accessibleName().isEmpty();
  hide();
  setAccessibleName(sentence);
  if (announced) show();
}

}  // namespace buoyancy
