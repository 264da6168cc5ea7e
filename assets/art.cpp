#include "art.h"

#include <QImage>
#include <QResource>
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
    {":/pictures/frog.argb", 40, 34, 20, 17},
    {":/pictures/frog_hat.argb", 110, 93, 55, 46},
    {":/pictures/pond.argb", 321, 209, 160, 104},
    {":/pictures/bunny.argb", 63, 108, 31, 54},
    {":/pictures/bunny_standing.argb", 83, 143, 41, 71},
    {":/pictures/carrots.argb", 137, 96, 68, 48},
    {":/pictures/carrots2.argb", 137, 96, 68, 48},
    {":/pictures/carrots_menu.argb", 50, 96, 25, 48},
    {":/pictures/strawberries.argb", 105, 93, 52, 46},
    {":/pictures/strawberries_wide.argb", 137, 92, 68, 46},
    {":/pictures/pear.argb", 137, 79, 68, 39},
    {":/pictures/pear_menu.argb", 122, 133, 61, 66},
    {":/pictures/apple.argb", 64, 64, 32, 32},
    {":/pictures/apple_still.argb", 137, 64, 68, 32},
    {":/pictures/info.argb", 82, 64, 41, 32},
    {":/icons/frog_drag.argb", 32, 32, 16, 16},
    {":/icons/bunny_drag.argb", 32, 32, 16, 16},
    {":/cursors/open_hand.argb", 32, 32, 16, 14},
    {":/cursors/pointing_hand.argb", 32, 32, 12, 1},
    {":/cursors/brush.argb", 32, 32, 0, 0},
}};

// The build has rendered every drawing to raw pixels of its own size: width
// and height (32 bits each, little-endian), then premultiplied ARGB.
QPixmap render(const ArtFile& file) {
    const QResource resource(QString::fromLatin1(file.resource));
    const qint64 expected = 8 + qint64(file.width) * file.height * 4;
    if (resource.size() != expected || resource.compressionAlgorithm() != QResource::NoCompression)
        return QPixmap();
    const uchar* data = resource.data();
    const QImage image(data + 8, file.width, file.height, file.width * 4,
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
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
