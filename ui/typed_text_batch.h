#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <initializer_list>
#include <vector>

class QLineEdit;

namespace buoyancy {

// Puts characters typed faster than the window handles them into their field together.
//
// A line edit lays its whole text out again for every character it is given, so a burst of
// keystrokes into a long text costs the square of its length: 100,000 characters typed would
// hold the window for minutes, with Go! and Exit waiting behind them. While further events
// from the window system wait behind a typed character, the character is held back; the held
// characters go into their field in one insertion when the burst ends, or before any other
// event is delivered, so nothing is ever seen out of order. A keystroke with nothing behind it
// (a user typing at a human pace, or a test sending keys one by one) reaches its field as
// ever.
class TypedTextBatch : public QObject {
 public:
  // Watches the application's events for keystrokes into `edits`; lives as long as `owner`.
  TypedTextBatch(QObject* owner, std::initializer_list<QLineEdit*> edits);
  ~TypedTextBatch() override;

  // Puts the characters held back into their field now.
  void Flush();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPointer<QLineEdit>> FEdits;
  // The field the held characters are for, and the characters.
  QPointer<QLineEdit> FHeldFor;
  QString FHeld;
  bool FFlushQueued = false;
};

}  // namespace buoyancy
