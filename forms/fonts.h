#pragma once
// The faces the windows are designed in. Tahoma and MS Sans Serif are not part
// of a Linux desktop: metric-compatible files are added from the system's wine
// fonts when they are there, and DejaVu Sans stands in for them otherwise.

#include <QFont>
#include <QString>

namespace forms {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// Registers every face at once (each is otherwise added when first asked for).
void loadDesignFonts();

// The font a label shows for its design font, sized in pixels so that text
// measures the same at any screen resolution (96 dpi, as designed).
QFont makeFont(const FontSpec& wanted);

} // namespace forms
