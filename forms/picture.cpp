#include "picture.h"

namespace forms {

Picture::Picture(QSize size, Renderer render, QPoint hotSpot)
    : size_(size), render_(std::move(render)), hotSpot_(hotSpot) {}

const QPixmap& Picture::pixmap() const {
    if (!pixmap_) pixmap_ = render_();
    return *pixmap_;
}

const QCursor& Picture::cursor() const {
    if (!cursor_) cursor_ = QCursor(pixmap(), hotSpot_.x(), hotSpot_.y());
    return *cursor_;
}

} // namespace forms
