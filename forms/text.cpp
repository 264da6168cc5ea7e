#include "text.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace forms {
namespace {

struct Line {
    QString text;
    int width; // pixels of ink advance, without trailing blanks
};

std::vector<Line> breakIntoLines(const QString& text, const DesignFont& font, int width) {
    std::vector<Line> lines;
    QTextOption option;
    option.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
    for (QString paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.endsWith(QLatin1Char('\r'))) paragraph.chop(1);
        const size_t before = lines.size();
        QTextLayout layout(paragraph, font.font);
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

// Captions are few and repainted often (every label a drag passes over):
// their line breaks are worked out once.
const std::vector<Line>& linesOf(const QString& text, const DesignFont& font, int width) {
    using Key = std::tuple<const DesignFont*, int, QString>;
    static std::map<Key, std::vector<Line>> known;
    if (known.size() > 1000) known.clear(); // captions that change as a level is played
    Key key{&font, width, text};
    auto it = known.find(key);
    if (it == known.end())
        it = known.emplace(std::move(key), breakIntoLines(text, font, width)).first;
    return it->second;
}

} // namespace

int textWidth(const QString& text, const FontSpec& font) {
    int widest = 0;
    for (const Line& line : linesOf(text, designFont(font), -1))
        widest = std::max(widest, line.width);
    return widest;
}

void drawText(QPainter& painter, const QRect& box, int alignment, bool wrap, const QString& text,
              const FontSpec& design) {
    const DesignFont& font = designFont(design);
    painter.save();
    painter.setFont(font.font);
    if (wrap) painter.setClipRect(box, Qt::IntersectClip);
    int top = box.top();
    for (const Line& line : linesOf(text, font, wrap ? box.width() : -1)) {
        const int inked = line.width + font.overstrike;
        int x = box.left();
        if (alignment & Qt::AlignHCenter)
            x += (box.width() - inked) / 2;
        else if (alignment & Qt::AlignRight)
            x += box.width() - inked;
        for (int dx = 0; dx <= font.overstrike; ++dx)
            painter.drawText(QPoint(x + dx, top + font.ascent), line.text);
        top += font.lineHeight();
        if (wrap && top >= box.bottom() + 1) break; // the rest is cut off anyway
    }
    painter.restore();
}

} // namespace forms
