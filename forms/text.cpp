#include "text.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace forms {
namespace {

struct Line {
    QString text;
    int width; // pixels of ink advance, without trailing blanks
};

// A text set in a font: the face, condensed if need be, and its lines.
struct Setting {
    QFont font;
    std::vector<Line> lines;

    int widest() const {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        return widest;
    }
};

std::vector<Line> breakIntoLines(const QString& text, const QFont& font, int width) {
    std::vector<Line> lines;
    QTextOption option;
    option.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
    for (QString paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.endsWith(QLatin1Char('\r'))) paragraph.chop(1);
        const size_t before = lines.size();
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width < 0 ? 1e6 : width);
            lines.push_back({paragraph.mid(line.textStart(), line.textLength()),
                             int(std::ceil(line.naturalTextWidth()))});
        }
        layout.endLayout();
        if (lines.size() == before) lines.push_back({QString(), 0}); // an empty line
    }
    return lines;
}

Setting typeset(const QString& text, const DesignFont& font, Overflow overflow, int width) {
    Setting setting{font.font,
                    breakIntoLines(text, font.font, overflow == Overflow::Wrap ? width : -1)};
    // A face narrows in steps, not at every percent of stretch: the stretch
    // goes down until the ink fits.
    if (overflow == Overflow::Condense)
        for (int stretch = 99; stretch > 50 && setting.widest() + font.overstrike > width;
             --stretch) {
            setting.font.setStretch(stretch);
            setting.lines = breakIntoLines(text, setting.font, -1);
        }
    return setting;
}

// Captions are few and repainted often (every label a drag passes over):
// they are set once.
const Setting& settingOf(const QString& text, const DesignFont& font, Overflow overflow,
                         int width) {
    using Key = std::tuple<const DesignFont*, Overflow, int, QString>;
    static std::map<Key, Setting> known;
    if (known.size() > 1000) known.clear(); // captions that change as a level is played
    if (overflow == Overflow::RunOver) width = -1;
    Key key{&font, overflow, width, text};
    auto it = known.find(key);
    if (it == known.end())
        it = known.emplace(std::move(key), typeset(text, font, overflow, width)).first;
    return it->second;
}

// Calls `place(line, rect)` for each line of the setting, with the line's
// rectangle: from its top to the next line's top, across its ink's advance.
template <typename Place>
void placeLines(const Setting& setting, const DesignFont& font, const QRect& box, int alignment,
                Place&& place) {
    int top = box.top();
    for (const Line& line : setting.lines) {
        const int inked = line.width + font.overstrike;
        int x = box.left();
        if (alignment & Qt::AlignHCenter)
            x += (box.width() - inked) / 2;
        else if (alignment & Qt::AlignRight)
            x += box.width() - inked;
        place(line, QRect(x, top, inked, font.lineHeight()));
        top += font.lineHeight();
    }
}

} // namespace

int textWidth(const QString& text, const FontSpec& font) {
    return settingOf(text, designFont(font), Overflow::RunOver, -1).widest();
}

std::vector<QRect> textInk(const QRect& box, int alignment, Overflow overflow, const QString& text,
                           const FontSpec& design) {
    const DesignFont& font = designFont(design);
    const Setting& setting = settingOf(text, font, overflow, box.width());
    const QFontMetricsF metrics(setting.font);
    std::vector<QRect> ink;
    placeLines(setting, font, box, alignment, [&](const Line& line, const QRect& rect) {
        const QRectF glyphs = metrics.tightBoundingRect(line.text);
        if (glyphs.isEmpty()) return;
        const int baseline = rect.top() + font.ascent;
        ink.push_back(QRect(QPoint(rect.left(), baseline + int(std::floor(glyphs.top()))),
                            QPoint(rect.right(), baseline + int(std::ceil(glyphs.bottom())) - 1)));
    });
    return ink;
}

void drawText(QPainter& painter, const QRect& box, int alignment, Overflow overflow,
              const QString& text, const FontSpec& design) {
    const DesignFont& font = designFont(design);
    const Setting& setting = settingOf(text, font, overflow, box.width());
    painter.save();
    painter.setFont(setting.font);
    if (overflow == Overflow::Wrap) painter.setClipRect(box, Qt::IntersectClip);
    placeLines(setting, font, box, alignment, [&](const Line& line, const QRect& rect) {
        if (overflow == Overflow::Wrap && rect.top() > box.bottom()) return; // cut off anyway
        for (int dx = 0; dx <= font.overstrike; ++dx)
            painter.drawText(QPoint(rect.left() + dx, rect.top() + font.ascent), line.text);
    });
    painter.restore();
}

} // namespace forms
