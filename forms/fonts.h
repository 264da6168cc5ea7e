#pragma once
// The faces the windows are designed in. Tahoma and MS Sans Serif are not part
// of a Linux desktop: metric-compatible files are added from the system's wine
// fonts when they are there, and DejaVu Sans stands in for them otherwise.

#include <QFont>
#include <QString>
#include <QStringList>

namespace forms {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// A design font as the windows draw it.
struct DesignFont {
    // The stand-in face, sized in pixels so that text measures the same at
    // any screen resolution (96 dpi, as designed).
    QFont font;
    // The face's Windows ascent and descent in pixels: a line of text has its
    // baseline `ascent` below its top, and lines follow one another every
    // lineHeight(), as on the platform the windows were designed on.
    int ascent = 0;
    int descent = 0;
    // Where the stand-in has no bold strokes of its own, a bold caption is
    // drawn again this many pixels to the right, so that it is bold at the
    // stand-in's own widths.
    int overstrike = 0;

    int lineHeight() const { return ascent + descent; }
};

// The stand-ins' files that are not on this computer, and the Debian package
// that has them. Without them captions are drawn in DejaVu Sans, which runs
// wider: some no longer fit their labels.
QStringList missingFaceFiles();
inline constexpr char kFaceFilesPackage[] = "fonts-wine";

// The font for a design font, made once and kept for the run.
const DesignFont& designFont(const FontSpec& wanted);

} // namespace forms
