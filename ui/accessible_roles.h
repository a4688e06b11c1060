#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

namespace buoyancy {

// Makes screen readers see `widget` in `role` (a window, a pane, an image, a notification)
// rather than in the role Qt gives its class; a line edit, in role EditableText, gets a text
// interface whose text Orca reads whole. Takes effect at once, also where Qt had made the
// widget's accessible interface already: call it before the widget is shown.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// Makes `label` read as text in the language `code` (BCP 47, e.g. "ru"): its text carries the
// text attribute "language" that screen readers pick their voice by. Implies the label role.
void SetTextLanguage(QLabel& label, const QString& code);

// The language SetTextLanguage gave `label`; empty where none was given.
QString TextLanguage(const QLabel& label);

}  // namespace buoyancy
