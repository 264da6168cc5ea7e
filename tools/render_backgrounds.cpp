// Build step: draws the backgrounds of the menu and of the instructions from
// frog level 1's own design, in the game's own text, and writes them in the
// game's picture format, so that the game starts with finished pictures.
//   render_backgrounds menu.idx instructions.argb

#include "picture_file.h"

#include "assets/art.h"
#include "forms/text.h"
#include "level/level_design.h"
#include "levels/levels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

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

QImage menuBackground(const level::LevelDesign& d) {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    drawLevelField(p, d);
    fade(p, image.rect(), 150);
    return image;
}

QImage instructionsBackground(const level::LevelDesign& d) {
    QImage field(800, 600, QImage::Format_RGB32);
    {
        QPainter p(&field);
        drawLevelField(p, d);
        drawCaption(p, {0, 0, 11895, 615}, d.title, QStringLiteral("Tahoma"), 18);
    }
    QImage image(400, 337, QImage::Format_RGB32);
    image.fill(toQColor(level::kLightGreen));
    QPainter p(&image);
    // The upper part of the window, the field at half size, with both
    // characters and the fruits they go for.
    p.drawImage(QRect(0, 0, 400, 300), field);
    auto picture = [&p](const QRect& r, assets::Art art) {
        p.drawImage(r, assets::picture(art).image());
    };
    picture(QRect(22, 28, 40, 34), assets::Art::Frog);
    picture(QRect(330, 60, 42, 72), assets::Art::Bunny);
    picture(QRect(160, 80, 91, 64), assets::Art::Carrots);
    picture(QRect(250, 118, 52, 46), assets::Art::Strawberries);
    picture(QRect(60, 110, 45, 45), assets::Art::Apple);
    fade(p, QRect(0, 0, 400, 337), 90);
    // The words of the instructions sit on a quieter band below.
    fade(p, QRect(0, 185, 400, 152), 170);
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s menu.idx instructions.argb\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const level::LevelDesign* design = levels::design(1);
    if (!design) {
        std::fprintf(stderr, "render_backgrounds: frog level 1 is not in the game\n");
        return 1;
    }
    // The menu's background, shown at start-up, is indexed: it has few colours,
    // and a quarter of the pixels is a quarter of the memory.
    const struct {
        QImage image;
        const char* path;
        bool indexed;
    } pictures[] = {
        {menuBackground(*design), argv[1], true},
        {instructionsBackground(*design), argv[2], false},
    };
    for (const auto& [image, path, indexed] : pictures) {
        const QString error = writePicture(image, QString::fromLocal8Bit(path), indexed);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "render_backgrounds: %s: %s\n", path, qPrintable(error));
            return 1;
        }
    }
    return 0;
}
