#include "accessible_roles.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace buoyancy {

namespace {

// The dynamic properties the interfaces below are made from.
constexpr const char* RoleProperty = "buoyancyAccessibleRole";
constexpr const char* LanguageProperty = "buoyancyTextLanguage";

// A widget in the role its RoleProperty gives, presented otherwise as Qt presents any widget.
class RoledWidget : public QAccessibleWidget {
 public:
  RoledWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// A label: named by its text, the label of its buddy, and its text readable in its language.
class LanguageLabel : public RoledWidget, public QAccessibleTextInterface {
 public:
  explicit LanguageLabel(QLabel* label) : RoledWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Label()->accessibleName().isEmpty()) return Label()->text();
    return RoledWidget::text(t);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = RoledWidget::relations(match);
    if ((match & QAccessible::Labelled) && Label()->buddy() != nullptr) {
      found.append(
          {QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
    }
    return found;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return RoledWidget::interface_cast(type);
  }

  // QAccessibleTextInterface: the whole text, one run of attributes, no caret, no selection.
  QString text(int startOffset, int endOffset) const override {
    return Label()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Label()->text().size()); }
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    const QString code = TextLanguage(*Label());
    return code.isEmpty() ? QString() : QStringLiteral("language:%1;").arg(code);
  }
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QRect characterRect(int /*offset*/) const override { return QRect(); }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

// A field: the text interface Qt gives a line edit, save that its text is one run of attributes
// (Qt's gives runs of no characters, and Orca then leaves the last character unsaid).
class FieldText : public RoledWidget,
                  public QAccessibleTextInterface,
                  public QAccessibleEditableTextInterface {
 public:
  explicit FieldText(QLineEdit* edit) : RoledWidget(edit, QAccessible::EditableText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Edit()->text();
    return RoledWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value && !Edit()->isReadOnly()) Edit()->setText(text);
  }
  QAccessible::State state() const override {
    QAccessible::State state = RoledWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.selectableText = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return RoledWidget::interface_cast(type);
  }

  // QAccessibleTextInterface
  QString text(int startOffset, int endOffset) const override {
    return Edit()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Edit()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QRect characterRect(int offset) const override {
    // Measured from the caret, which Qt places with the text's scrolling taken into account.
    const QString shown = Edit()->displayText();
    const QFontMetrics metrics(Edit()->font());
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                      caret.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Edit()->mapFromGlobal(point);
    return Edit()->rect().contains(local) ? Edit()->cursorPositionAt(local) : -1;
  }
  void scrollToSubstring(int startIndex, int /*endIndex*/) override {
    Edit()->setCursorPosition(startIndex);
  }

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, QString());
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (Edit()->isReadOnly()) return;
    Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  const QVariant role = widget != nullptr ? widget->property(RoleProperty) : QVariant();
  if (!role.isValid()) return nullptr;
  if (auto* label = qobject_cast<QLabel*>(widget)) return new LanguageLabel(label);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return new FieldText(edit);
  return new RoledWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  // Consulted before Qt's own factory, which the application installed first.
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
  widget.setProperty(RoleProperty, static_cast<int>(role));
  // Qt keeps the first interface it made for a widget (widgets announce changes while they are
  // being made): one made before the role was given goes, and the next one has the role.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
  if (made != nullptr && (dynamic_cast<RoledWidget*>(made) == nullptr || made->role() != role)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

void SetTextLanguage(QLabel& label, const QString& code) {
  label.setProperty(LanguageProperty, code);
  SetAccessibleRole(label, QAccessible::StaticText);
}

QString TextLanguage(const QLabel& label) { return label.property(LanguageProperty).toString(); }

}  // namespace buoyancy
