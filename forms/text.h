#pragma once
// Text as the windows show it: lines placed by their face's Windows line
// metrics, word wrap within a label, condensing where a line is a little too
// wide, and bold where the stand-in face needs help to look bold.

#include "fonts.h"

#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

namespace forms {

// What a line wider than its box does.
enum class Overflow {
    Wrap,     // it breaks at word boundaries; what falls below the box is cut off
    Condense, // it stays whole and is drawn narrower, as much as it needs to fit
    RunOver,  // it stays whole and runs past the box
};

// The width in pixels of `text` set on one line.
int textWidth(const QString& text, const FontSpec& font);

// Where drawText puts the ink of each line of `text` that has ink: across
// the line's advance (the bold overstrike included), down from its highest
// to its lowest inked row.
std::vector<QRect> textInk(const QRect& box, int alignment, Overflow overflow, const QString& text,
                           const FontSpec& font);

// Draws `text` in `box` in the current pen: the first line's top at the top
// of the box, each line aligned within the box's width (`alignment` is
// Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight).
void drawText(QPainter& painter, const QRect& box, int alignment, Overflow overflow,
              const QString& text, const FontSpec& font);

} // namespace forms
