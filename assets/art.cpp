#include "art.h"

#include <QImage>
#include <QResource>
#include <QtEndian>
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
    bool indexed = false; // one byte a pixel, the index of its colour
};

// Sizes in pixels; the hot spot matters only where the picture is a cursor or
// a drag icon (the pointer's tip; drag icons are held by their middle).
constexpr std::array<ArtFile, 22> kFiles{{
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
    {":/backgrounds/menu.idx", 800, 600, 0, 0, true},
    {":/backgrounds/instructions.argb", 400, 337, 0, 0},
}};

// The build has made every picture as raw pixels of its own size: width and
// height (32 bits each, little-endian), then premultiplied ARGB, or, indexed,
// the number of colours, the colours and a byte a pixel in rows of whole
// 32-bit words (tools/picture_file.h). The image reads the pixels where they
// lie in the program, so loading copies nothing.
QImage load(const ArtFile& file) {
    const QResource resource(QString::fromLatin1(file.resource));
    if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() < 12)
        return QImage();
    const uchar* data = resource.data();
    if (!file.indexed) {
        if (resource.size() != 8 + qint64(file.width) * file.height * 4) return QImage();
        return QImage(data + 8, file.width, file.height, file.width * 4,
                      QImage::Format_ARGB32_Premultiplied);
    }
    const quint32 colours = qFromLittleEndian<quint32>(data + 8);
    const int rowBytes = (file.width + 3) / 4 * 4;
    const qint64 pixels = 12 + qint64(colours) * 4;
    if (colours > 256 || resource.size() != pixels + qint64(rowBytes) * file.height)
        return QImage();
    QImage image(data + pixels, file.width, file.height, rowBytes, QImage::Format_Indexed8);
    QList<QRgb> table(colours);
    for (quint32 i = 0; i < colours; ++i) table[i] = qFromLittleEndian<quint32>(data + 12 + 4 * i);
    image.setColorTable(table);
    return image;
}

} // namespace

static_assert(kFiles.size() == std::size_t(Art::InstructionsBackground) + 1,
              "one file for every picture");

const forms::Picture& picture(Art art) {
    static const std::vector<forms::Picture> pictures = [] {
        std::vector<forms::Picture> all;
        all.reserve(kFiles.size());
        for (const ArtFile& f : kFiles)
            all.emplace_back(
                QSize(f.width, f.height), [f] { return load(f); }, QPoint(f.hotX, f.hotY));
        return all;
    }();
    return pictures[static_cast<std::size_t>(art)];
}

} // namespace assets
