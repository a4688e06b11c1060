#include "program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace buoyancy {

QIcon ProgramIcon() {
  // Drawn here rather than through Qt's SVG icon plugin, which a system may lack.
  QSvgRenderer svg(QStringLiteral(":/buoyancy/buoyancy.svg"));
  QIcon icon;
  if (!svg.isValid()) return icon;
  for (const int side : {16, 24, 32, 48, 64, 128}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace buoyancy
