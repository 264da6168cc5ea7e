// Build step: renders one SVG drawing of assets/ at its own pixel size into
// the game's picture format, so that the game starts with finished pictures:
// width and height as two little-endian 32-bit numbers, then the pixels,
// premultiplied ARGB, 32 bits each, row by row. Each rectangle given after
// the file names, "x,y,width,height:count" in pixels, has its pale pixels
// left transparent, and must hold exactly `count` of them: a drawing that
// changes under the rule stops the build instead of losing other pixels.
//   render_art in.svg out.argb [x,y,width,height:count ...]

#include "assets/pale.h"

#include "picture_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s in.svg out.argb [x,y,width,height:count ...]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    auto fail = [](const QString& file, const QString& why) {
        std::fprintf(stderr, "render_art: %s: %s\n", qPrintable(file), qPrintable(why));
        return 1;
    };
    QFile source(in);
    if (!source.open(QIODevice::ReadOnly)) return fail(in, source.errorString());
    QSvgRenderer renderer(source.readAll());
    if (!renderer.isValid()) return fail(in, QStringLiteral("not an SVG drawing"));
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return fail(in, QStringLiteral("the drawing has no size"));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    painter.end();
    for (int i = 3; i < argc; ++i) {
        const QString cut = QString::fromLatin1(argv[i]);
        const QStringList numbers =
            QString(cut).replace(QLatin1Char(':'), QLatin1Char(',')).split(QLatin1Char(','));
        bool ok = numbers.size() == 5 && cut.count(QLatin1Char(':')) == 1;
        int v[5] = {};
        for (int k = 0; ok && k < 5; ++k) v[k] = numbers[k].toInt(&ok);
        if (!ok) return fail(cut, QStringLiteral("not x,y,width,height:count"));
        const QRect rect = QRect(v[0], v[1], v[2], v[3]).intersected(image.rect());
        int cleared = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (assets::isPale(row[x])) {
                    row[x] = 0;
                    ++cleared;
                }
        }
        if (cleared != v[4])
            return fail(in, QStringLiteral("%1 pale pixels in %2, not %3")
                                .arg(cleared)
                                .arg(cut.section(QLatin1Char(':'), 0, 0))
                                .arg(v[4]));
    }
    const QString error = writePicture(image, outPath);
    if (!error.isEmpty()) return fail(outPath, error);
    return 0;
}
