#include "typed_text_batch.h"

#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <algorithm>
#include <utility>

namespace buoyancy {

namespace {

// A keystroke a line edit answers only by inserting its text: printable characters with no
// modifier but Shift (or the keypad's).
bool InsertsItsText(const QKeyEvent& key) {
  if (key.text().isEmpty()) return false;
  if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) return false;
  const QString text = key.text();
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

bool IsKey(const QEvent& event) {
  return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease ||
         event.type() == QEvent::ShortcutOverride;
}

}  // namespace

TypedTextBatch::TypedTextBatch(QObject* owner, std::initializer_list<QLineEdit*> edits)
    : QObject(owner), FEdits(edits.begin(), edits.end()) {
  QCoreApplication::instance()->installEventFilter(this);
}

TypedTextBatch::~TypedTextBatch() { Flush(); }

void TypedTextBatch::Flush() {
  if (FHeld.isEmpty()) return;
  // Taken first: inserting sends events of its own, which come back through the filter.
  const QString held = std::exchange(FHeld, QString());
  const QPointer<QLineEdit> edit = std::exchange(FHeldFor, nullptr);
  if (edit != nullptr) edit->insert(held);
}

bool TypedTextBatch::eventFilter(QObject* watched, QEvent* event) {
  const bool typed = IsKey(*event) && InsertsItsText(*static_cast<QKeyEvent*>(event));
  if (!typed) {
    // Anything else sees the field with every character typed before it.
    Flush();
    return QObject::eventFilter(watched, event);
  }
  auto* edit = qobject_cast<QLineEdit*>(watched);
  const bool ours =
      edit != nullptr && std::find(FEdits.begin(), FEdits.end(), edit) != FEdits.end();
  if (!ours || edit->isReadOnly()) return QObject::eventFilter(watched, event);
  if (FHeldFor != edit) Flush();
  if (event->type() == QEvent::KeyPress) {
    if (QWindowSystemInterface::windowSystemEventsQueued() == 0) {
      // The last of a burst goes in with the rest; a lone keystroke takes its usual way.
      if (FHeld.isEmpty()) return QObject::eventFilter(watched, event);
      FHeld += static_cast<QKeyEvent*>(event)->text();
      Flush();
      return true;
    }
    FHeld += static_cast<QKeyEvent*>(event)->text();
    FHeldFor = edit;
    // Should the burst end in no further event, the characters still go in.
    if (!FFlushQueued) {
      FFlushQueued = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            FFlushQueued = false;
            Flush();
          },
          Qt::QueuedConnection);
    }
    return true;
  }
  // A release is the field's only to reset its cursor's blinking, which the insertion does;
  // while characters are held back it would measure the text once more for nothing.
  return event->type() == QEvent::KeyRelease && !FHeld.isEmpty();
}

}  // namespace buoyancy
