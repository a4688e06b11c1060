#include "caption_lines.h"

#include <QFontMetrics>

namespace buoyancy {

QStringList CaptionWords(const QString& caption) {
  QStringList words;
  QString word;
  int depth = 0;
  for (const QChar c : caption) {
    if (c == QLatin1Char('(') || c == QLatin1Char('[')) ++depth;
    if ((c == QLatin1Char(')') || c == QLatin1Char(']')) && depth > 0) --depth;
    if (c == QLatin1Char(' ') && depth == 0) {
      words.append(word);
      word.clear();
    } else {
      word.append(c);
    }
  }
  words.append(word);
  return words;
}

QStringList CaptionLines(const QString& caption, const QFontMetrics& metrics, int width) {
  const QStringList words = CaptionWords(caption);
  QStringList lines{words.front()};
  for (qsizetype i = 1; i < words.size(); ++i) {
    const QString longer = lines.back() + QLatin1Char(' ') + words[i];
    // Blanks that stand together are kept together, on the line they follow.
    if (words[i].isEmpty() || metrics.horizontalAdvance(longer) <= width) {
      lines.back() = longer;
    } else {
      lines.append(words[i]);
    }
  }
  return lines;
}

}  // namespace buoyancy
