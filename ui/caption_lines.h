#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

namespace buoyancy {

// The words of a label's caption, the pieces between blanks, where its lines may break. A
// bracketed range such as "(> 0)" or "(0; 0.5)" is one word, whatever blanks it holds.
QStringList CaptionWords(const QString& caption);

// The caption laid out in lines no wider than `width` px in `metrics`, broken only between
// its words (CaptionWords), each line as full as it can be; a word wider than `width` stands
// alone on its line. Joined with blanks, the lines give the caption back.
QStringList CaptionLines(const QString& caption, const QFontMetrics& metrics, int width);

}  // namespace buoyancy
