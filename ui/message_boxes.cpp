#include "message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "application_title.h"

namespace buoyancy {

namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // No parent: the box is centred on the screen rather than on the window; exec() makes it
  // application modal all the same.
  QMessageBox box(icon, ApplicationTitle(), shown, QMessageBox::NoButton);
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

}  // namespace

void ShowMessageBox(const std::string& text) { ShowBox(QMessageBox::NoIcon, text); }

void ShowErrorBox(const std::string& text) { ShowBox(QMessageBox::Critical, text); }

}  // namespace buoyancy
