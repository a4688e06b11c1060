#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

namespace buoyancy {

// The caption laid out in lines no wider than `width` px in `metrics`: CaptionLines
// (caption_words.h) with the label's font measuring each line.
QStringList CaptionLines(const QString& caption, const QFontMetrics& metrics, int width);

}  // namespace buoyancy
