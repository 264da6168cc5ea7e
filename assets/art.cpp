#include "art.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <vector>

namespace assets {
namespace {

struct ArtFile {
    const char* resource;
    int width;
    int height;
    int hotX;
    int hotY;
};

// Sizes in pixels; the hot spot matters only where the picture is a cursor or
// a drag icon (the pointer's tip; drag icons are held by their middle).
constexpr std::array<ArtFile, 20> kFiles{{
    {":/pictures/frog.svg", 40, 34, 20, 17},
    {":/pictures/frog_hat.svg", 110, 93, 55, 46},
    {":/pictures/pond.svg", 321, 209, 160, 104},
    {":/pictures/bunny.svg", 63, 108, 31, 54},
    {":/pictures/bunny_standing.svg", 83, 143, 41, 71},
    {":/pictures/carrots.svg", 137, 96, 68, 48},
    {":/pictures/carrots2.svg", 137, 96, 68, 48},
    {":/pictures/carrots_menu.svg", 50, 96, 25, 48},
    {":/pictures/strawberries.svg", 105, 93, 52, 46},
    {":/pictures/strawberries_wide.svg", 137, 92, 68, 46},
    {":/pictures/pear.svg", 137, 79, 68, 39},
    {":/pictures/pear_menu.svg", 122, 133, 61, 66},
    {":/pictures/apple.svg", 64, 64, 32, 32},
    {":/pictures/apple_still.svg", 137, 64, 68, 32},
    {":/pictures/info.svg", 82, 64, 41, 32},
    {":/icons/frog_drag.svg", 32, 32, 16, 16},
    {":/icons/bunny_drag.svg", 32, 32, 16, 16},
    {":/cursors/open_hand.svg", 32, 32, 16, 14},
    {":/cursors/pointing_hand.svg", 32, 32, 12, 1},
    {":/cursors/brush.svg", 32, 32, 0, 0},
}};

QPixmap render(const ArtFile& file) {
    QPixmap pixmap(file.width, file.height);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QString::fromLatin1(file.resource));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, file.width, file.height));
    return pixmap;
}

} // namespace

static_assert(kFiles.size() == std::size_t(Art::Brush) + 1, "one file for every picture");

const forms::Picture& picture(Art art) {
    static const std::vector<forms::Picture> pictures = [] {
        std::vector<forms::Picture> all;
        all.reserve(kFiles.size());
        for (const ArtFile& f : kFiles)
            all.emplace_back(
                QSize(f.width, f.height), [f] { return render(f); }, QPoint(f.hotX, f.hotY));
        return all;
    }();
    return pictures[static_cast<std::size_t>(art)];
}

} // namespace assets
