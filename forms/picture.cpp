#include "picture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <cmath>

namespace forms {

Picture::Picture(QSize size, Loader load, QPoint hotSpot)
    : size_(size), load_(std::move(load)), hotSpot_(hotSpot) {}

const QImage& Picture::image() const {
    if (!image_) image_ = load_();
    return *image_;
}

const QCursor& Picture::cursor() const {
    if (cursor_) return *cursor_;
    // A pointer grows with the screen's scale, as the rest of the window
    // does: the drawing, made for a plain screen, is scaled to the screen's
    // pixels, its tip with it.
    const qreal ratio = QGuiApplication::primaryScreen() ? qApp->devicePixelRatio() : 1.0;
    if (qFuzzyCompare(ratio, 1.0)) {
        cursor_ = QCursor(QPixmap::fromImage(image()), hotSpot_.x(), hotSpot_.y());
        return *cursor_;
    }
    const QImage scaled =
        image().scaled(size_ * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cursor_ = QCursor(QPixmap::fromImage(scaled), int(std::lround(hotSpot_.x() * ratio)),
                      int(std::lround(hotSpot_.y() * ratio)));
    return *cursor_;
}

} // namespace forms
