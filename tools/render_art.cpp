// Build step: renders one SVG drawing of assets/ at its own pixel size into
// the game's picture format, so that the game starts with finished pictures:
// width and height as two little-endian 32-bit numbers, then the pixels,
// premultiplied ARGB, 32 bits each, row by row. Rectangles given after the
// file names ("x,y,width,height" in pixels) are left transparent.
//   render_art in.svg out.argb [x,y,width,height ...]

#include "picture_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s in.svg out.argb [x,y,width,height ...]\n", argv[0]);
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
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    for (int i = 3; i < argc; ++i) {
        const QStringList numbers = QString::fromLatin1(argv[i]).split(QLatin1Char(','));
        bool ok = numbers.size() == 4;
        int v[4] = {};
        for (int k = 0; ok && k < 4; ++k) v[k] = numbers[k].toInt(&ok);
        if (!ok) return fail(QString::fromLatin1(argv[i]), QStringLiteral("not x,y,width,height"));
        painter.fillRect(QRect(v[0], v[1], v[2], v[3]), Qt::transparent);
    }
    painter.end();
    const QString error = writePicture(image, outPath);
    if (!error.isEmpty()) return fail(outPath, error);
    return 0;
}
