#pragma once
// Where the game's windows go on the screen, and that they stay at their
// design size.
//
// A window opens with its whole frame (title bar and borders included) in
// the screen's free area, the part that panels and task bars leave:
// centred on its owner, or on that area when it has none. Where the frame
// does not fit but the window's client area does (the menu on 800 x 600
// over a task bar), the client area stays whole and the title bar gives
// way. A window larger than the area keeps its frame's top-left corner
// inside it, so that the title bar and the window's top-left part stay in
// sight.
//
// The window manager's frame is known only once it has framed a window. A
// window is placed as if it had the frame of the last window framed in this
// run; if its own frame turns out different, it is placed again once, right
// after it first shows, unless something has moved it meanwhile.
//
// The windows have one size, their design's; a window manager that makes
// one full-screen or maximises it is asked to put it back.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace forms {

// The top-left corner of a window's frame: the window (its client area of
// the given size in that frame) centred on the rectangle `around`, then
// moved into `area` as far as it fits. Where the whole frame does not fit
// but the client area does, the client area lies inside and the frame as
// far inside as that leaves; where not even the client area fits, the
// frame's top-left corner lies on the area's.
QPoint frameTopLeft(const QRect& area, const QRect& around, const QMargins& frame,
                    const QSize& client);

// Gets a top-level window that is about to show for the first time ready:
// puts it centred (on `owner`'s frame, or on the free area of the screen
// without one) or, when `centred` is false, leaves it where the window
// manager puts new windows; and from then on keeps it at its design size.
void prepareFirstShow(QWidget& window, const QWidget* owner, bool centred);

} // namespace forms
