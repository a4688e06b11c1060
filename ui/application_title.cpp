/*
 * Derives a title from an executable's path, by default the running one's.
 */
#include "application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace buoyancy {

QString ApplicationTitle(const QString& executablePath) {
  QString name = QFileInfo(executablePath).fileName();
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  // A name starting with a dot is empty by now.
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return ApplicationTitle(QCoreApplication::applicationFilePath()); }

}  // namespace buoyancy
