/*
 * Bridges Qt and the std::string line breaker: the caption goes in as UTF-8, the font measures
 * text through a callback, and the lines come back as QStrings.
 */
#include "caption_lines.h"

#include <QFontMetrics>
#include <string>

#include "caption_words.h"

namespace buoyancy {

QStringList CaptionLines(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList lines;
  for (const std::string& line :
       CaptionLines(caption.toStdString(), width, [&metrics](const std::string& text) {
         return metrics.horizontalAdvance(QString::fromStdString(text));
       })) {
    lines.append(QString::fromStdString(line));
  }
  return lines;
}

}  // namespace buoyancy
