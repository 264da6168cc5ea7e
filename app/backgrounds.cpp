#include "backgrounds.h"

#include "assets/art.h"
#include "forms/text.h"
#include "level/level_design.h"
#include "levels/levels.h"

#include <QPainter>

namespace app {
namespace {

using forms::toQColor;

// A caption of a level window, bold and centred as the level window shows it.
void drawCaption(QPainter& p, const forms::TwipRect& r, const QString& s, const QString& face,
                 double points) {
    p.setPen(toQColor(level::kDarkGreen));
    forms::drawText(p, r.toPixels(), Qt::AlignHCenter, forms::Overflow::Wrap, s,
                    {face, points, true, false});
}

// Frog level 1's field and the texts of its buttons, as the level window shows them.
void drawLevelField(QPainter& p, const level::LevelDesign& d) {
    p.fillRect(QRect(0, 0, 800, 600), toQColor(level::kLightGreen));
    const auto cells = level::cellRects(d);
    for (int n = 1; n <= level::kCellCount; ++n)
        if (cells[n]) p.fillRect(cells[n]->toPixels(), toQColor(level::kBlank));
    auto text = [&p](const forms::TwipRect& r, const QString& s, double points) {
        drawCaption(p, r, s, QStringLiteral("Tahoma"), points);
    };
    text(d.heading, QStringLiteral("SCEGLI UN ALTRO VIANDOLO"), 9.75);
    text(d.clear, QStringLiteral("PULISCI IL VIANDOLO"), 9.75);
    text(d.menu, QStringLiteral("MENU"), 9.75);
    text(d.tour, QStringLiteral("VIANDOLO CASUALE"), 9.75);
    for (int i = 0; i < 10; ++i)
        drawCaption(p, d.levelButtonRects[i], d.levelButtons[i].caption,
                    QStringLiteral("MS Sans Serif"), 8.25);
}

// Faded: a light veil over the picture, so that the menu's own words stand out.
void fade(QPainter& p, const QRect& area, int alpha) {
    QColor veil = toQColor(level::kLightGreen);
    veil.setAlpha(alpha);
    p.fillRect(area, veil);
}

QPixmap renderMenuBackground() {
    QPixmap pixmap(800, 600);
    QPainter p(&pixmap);
    if (const level::LevelDesign* d = levels::design(1)) drawLevelField(p, *d);
    fade(p, pixmap.rect(), 150);
    return pixmap;
}

QPixmap renderInstructionsBackground() {
    QPixmap field(800, 600);
    {
        QPainter p(&field);
        if (const level::LevelDesign* d = levels::design(1)) {
            drawLevelField(p, *d);
            drawCaption(p, {0, 0, 11895, 615}, d->title, QStringLiteral("Tahoma"), 18);
        }
    }
    QPixmap pixmap(400, 337);
    pixmap.fill(toQColor(level::kLightGreen));
    QPainter p(&pixmap);
    // The upper part of the window, the field at half size, with both
    // characters and the fruits they go for.
    p.drawPixmap(QRect(0, 0, 400, 300), field, QRect(0, 0, 800, 600));
    p.drawPixmap(QRect(22, 28, 40, 34), assets::picture(assets::Art::Frog).pixmap());
    p.drawPixmap(QRect(330, 60, 42, 72), assets::picture(assets::Art::Bunny).pixmap());
    p.drawPixmap(QRect(160, 80, 91, 64), assets::picture(assets::Art::Carrots).pixmap());
    p.drawPixmap(QRect(250, 118, 52, 46), assets::picture(assets::Art::Strawberries).pixmap());
    p.drawPixmap(QRect(60, 110, 45, 45), assets::picture(assets::Art::Apple).pixmap());
    fade(p, QRect(0, 0, 400, 337), 90);
    // The words of the instructions sit on a quieter band below.
    fade(p, QRect(0, 185, 400, 152), 170);
    return pixmap;
}

} // namespace

const forms::Picture& menuBackground() {
    static const forms::Picture picture(QSize(800, 600), renderMenuBackground, QPoint());
    return picture;
}

const forms::Picture& instructionsBackground() {
    static const forms::Picture picture(QSize(400, 337), renderInstructionsBackground, QPoint());
    return picture;
}

} // namespace app
