#pragma once
// Text as the windows show it: lines placed by their face's Windows line
// metrics, word wrap within a label, and bold where the stand-in face needs
// help to look bold.

#include "fonts.h"

#include <QPainter>
#include <QRect>
#include <QString>

namespace forms {

// The width in pixels of `text` set on one line.
int textWidth(const QString& text, const FontSpec& font);

// Draws `text` in `box` in the current pen: the first line's top at the top
// of the box, each line aligned within the box's width (`alignment` is
// Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight). With `wrap`, lines
// break at word boundaries to fit the width and what falls outside the box is
// cut off; without it each line of `text` stays whole, even past the box.
void drawText(QPainter& painter, const QRect& box, int alignment, bool wrap, const QString& text,
              const FontSpec& font);

} // namespace forms
