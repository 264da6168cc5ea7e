#pragma once
// Pale pixels: light grey, pale green and near-white, the colours that show
// little against the windows' light green. The build clears the pale pixels
// of a band of the carrots for the bunch of bunny levels 4 to 6, so that the
// two pictures look alike; the tests hold the pictures to the same rule.

#include <QRgb>
#include <algorithm>

namespace assets {

// Opaque, every channel at least 192 and none more than 64 above another.
inline bool isPale(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    const int low = std::min({r, g, b}), high = std::max({r, g, b});
    return qAlpha(pixel) == 255 && low >= 192 && high - low <= 64;
}

} // namespace assets
