#pragma once
// A picture of the game (a drawing, an icon or a cursor), loaded the first time
// it is needed and kept for the rest of the run.

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>
#include <optional>

namespace forms {

class Picture {
public:
    using Loader = std::function<QImage()>;

    // hotSpot: the pixel that is the pointer's tip when the picture is used as a cursor.
    Picture(QSize size, Loader load, QPoint hotSpot);

    QSize size() const { return size_; }
    QPoint hotSpot() const { return hotSpot_; }
    // The pixels as the windows draw them. They may lie in the program's own
    // data, as the build made them: painters draw them from there, uncopied.
    const QImage& image() const;
    // The picture as a pointer, grown with the screen's scale as the
    // platform's own pointers are, its hot spot with it.
    const QCursor& cursor() const;

private:
    QSize size_;
    Loader load_;
    QPoint hotSpot_;
    mutable std::optional<QImage> image_;
    mutable std::optional<QCursor> cursor_;
};

} // namespace forms
