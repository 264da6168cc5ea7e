#pragma once
// Twips, the unit every window of the game is designed in, and the colours
// written the way the designs give them (&HBBGGRR).

#include <QColor>
#include <QRect>
#include <cmath>
#include <cstdint>

namespace forms {

// 15 twips make one pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;

// The one rule between twips and the screen. An edge in twips lies on the
// nearest pixel edge, and a pixel stands for the twip at its middle: so a
// pixel is drawn as part of a rectangle exactly when its middle lies inside
// the rectangle, and the pointer on that pixel is inside it too, wherever
// the rectangle's edges fall between two pixel edges.
inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
inline int pixelsToTwips(double pixels) {
    return static_cast<int>(std::floor(pixels)) * kTwipsPerPixel + kTwipsPerPixel / 2;
}
// The pixel that holds a twip.
inline int pixelAt(int twips) {
    return static_cast<int>(std::floor(static_cast<double>(twips) / kTwipsPerPixel));
}

// A rectangle in twips: the model every window keeps; pixels exist only on screen.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    QRect toPixels() const {
        const int l = twipsToPixels(left), t = twipsToPixels(top);
        return QRect(l, t, twipsToPixels(left + width) - l, twipsToPixels(top + height) - t);
    }
    friend bool operator==(const TwipRect& a, const TwipRect& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
};

// A colour as the designs write it: blue in the high byte, red in the low one.
using BgrColor = std::uint32_t;

inline QColor toQColor(BgrColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace forms
