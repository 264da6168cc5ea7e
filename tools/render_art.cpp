// Build step: renders one SVG drawing of assets/ at its own pixel size into
// the game's picture format, so that the game starts with finished pictures:
// width and height as two little-endian 32-bit numbers, then the pixels,
// premultiplied ARGB, 32 bits each, row by row. Rectangles given after the
// file names ("x,y,width,height" in pixels) are left transparent.
//   render_art in.svg out.argb [x,y,width,height ...]

#include <QDataStream>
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
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a drawing\n", argv[1]);
        return 1;
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    for (int i = 3; i < argc; ++i) {
        const QStringList numbers = QString::fromLatin1(argv[i]).split(QLatin1Char(','));
        bool ok = numbers.size() == 4;
        int v[4] = {};
        for (int k = 0; ok && k < 4; ++k) v[k] = numbers[k].toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "%s: not a rectangle x,y,width,height\n", argv[i]);
            return 2;
        }
        painter.fillRect(QRect(v[0], v[1], v[2], v[3]), Qt::transparent);
    }
    painter.end();
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) return 1;
    QDataStream header(&out);
    header.setByteOrder(QDataStream::LittleEndian);
    header << quint32(image.width()) << quint32(image.height());
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
