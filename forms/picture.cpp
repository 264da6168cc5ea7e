#include "picture.h"

#include <QPixmap>

namespace forms {

Picture::Picture(QSize size, Loader load, QPoint hotSpot)
    : size_(size), load_(std::move(load)), hotSpot_(hotSpot) {}

const QImage& Picture::image() const {
    if (!image_) image_ = load_();
    return *image_;
}

const QCursor& Picture::cursor() const {
    if (!cursor_) cursor_ = QCursor(QPixmap::fromImage(image()), hotSpot_.x(), hotSpot_.y());
    return *cursor_;
}

} // namespace forms
