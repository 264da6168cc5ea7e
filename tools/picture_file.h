#pragma once
// The game's picture formats, as the build tools write them and assets/art.cpp
// reads them. Both begin with the width and the height as two little-endian
// 32-bit numbers. Then either
// - the pixels, premultiplied ARGB, 32 bits each, row by row; or, indexed,
// - the number of colours (32 bits), the colours (opaque ARGB, 32 bits
//   each), and the pixels as one byte each, the index of their colour, row
//   by row, each row padded to a multiple of 4 bytes: a quarter of the size,
//   for opaque pictures of at most 256 colours.

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QString>

// Writes `image` to the file `path` as premultiplied ARGB or, with `indexed`,
// as indices into its own colours; on failure returns why, else an empty string.
inline QString writePicture(const QImage& image, const QString& path, bool indexed = false) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint32(pixels.width()) << quint32(pixels.height());
    if (!indexed) {
        for (int y = 0; y < pixels.height(); ++y)
            stream.writeRawData(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                                pixels.width() * 4);
    } else {
        QHash<QRgb, int> index;
        QList<QRgb> colours;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb c = pixels.pixel(x, y);
                if (qAlpha(c) != 255) return QStringLiteral("an indexed picture must be opaque");
                if (!index.contains(c)) {
                    index.insert(c, int(colours.size()));
                    colours.append(c);
                }
            }
        if (colours.size() > 256)
            return QStringLiteral("%1 colours, too many for an indexed picture")
                .arg(colours.size());
        stream << quint32(colours.size());
        for (QRgb c : colours) stream << quint32(c);
        const int padding = (4 - pixels.width() % 4) % 4;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x)
                stream << quint8(index.value(pixels.pixel(x, y)));
            for (int i = 0; i < padding; ++i) stream << quint8(0);
        }
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return out.errorString();
    out.write(body);
    out.close();
    return out.error() == QFileDevice::NoError ? QString() : out.errorString();
}
