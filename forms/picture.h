#pragma once
// A picture of the game (a drawing, an icon or a cursor), rendered the first time
// it is needed and kept for the rest of the run.

#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace forms {

class Picture {
public:
    using Renderer = std::function<QPixmap()>;

    // hotSpot: the pixel that is the pointer's tip when the picture is used as a cursor.
    Picture(QSize size, Renderer render, QPoint hotSpot);

    QSize size() const { return size_; }
    QPoint hotSpot() const { return hotSpot_; }
    const QPixmap& pixmap() const;
    const QCursor& cursor() const;

private:
    QSize size_;
    Renderer render_;
    QPoint hotSpot_;
    mutable std::optional<QPixmap> pixmap_;
    mutable std::optional<QCursor> cursor_;
};

} // namespace forms
