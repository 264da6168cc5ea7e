#pragma once
// A child's mouse on the game's windows: presses, moves and releases sent to
// the real on-screen window of a Form, at points given in twips of its client
// area (each point goes to the pixel that holds it). The child takes a second
// between one press and the next, so two presses make a double click only
// when a test says so.

#include "forms/form.h"

#include <QPoint>
#include <Qt>
#include <vector>

namespace forms {
class Control;
}

namespace testing {

struct TwipPoint {
    int x;
    int y;
};

// The middle of a control, where a child would aim.
TwipPoint centreOf(const forms::Control& control);

class Mouse {
public:
    void press(forms::Form& form, TwipPoint at, Qt::MouseButton button = Qt::LeftButton);
    void release(forms::Form& form, TwipPoint at, Qt::MouseButton button = Qt::LeftButton);
    void move(forms::Form& form, TwipPoint to);
    // Lets go of the buttons where no window of the game sees it (over the
    // desktop, while the window is hidden).
    void letGoUnseen() { held_ = Qt::NoButton; }
    void click(forms::Form& form, TwipPoint at, Qt::MouseButton button = Qt::LeftButton);
    void click(const forms::Control& control, Qt::MouseButton button = Qt::LeftButton);
    // A double click at one point of the screen. The second press lands in
    // `then` (the window the first click opened there, at the same point of
    // the screen) or, by default, in the same window.
    void doubleClick(forms::Form& form, TwipPoint at, forms::Form* then = nullptr);

    // Presses on `from`, moves through every point in turn and releases on the
    // last one: one drag as a child makes it.
    void drag(forms::Form& form, TwipPoint from, const std::vector<TwipPoint>& through,
              Qt::MouseButton button = Qt::LeftButton);

private:
    void send(forms::Form& form, int type, QPointF global, Qt::MouseButton button);
    void send(forms::Form& form, int type, TwipPoint at, Qt::MouseButton button);
    Qt::MouseButtons held_;
};

} // namespace testing
