#include "driver.h"

#include "forms/control.h"
#include "forms/units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testing {
namespace {
// The time of the events, in milliseconds: one clock for every mouse of the
// run, as the desktop has one.
ulong time_ = 0;
} // namespace

TwipPoint centreOf(const forms::Control& c) {
    return {c.left() + c.width() / 2, c.top() + c.height() / 2};
}

void Mouse::send(forms::Form& form, int type, QPointF global, Qt::MouseButton button) {
    QWidget* widget = form.widget();
    if (!widget) return; // the window is not on screen: the pointer finds nothing there
    QMouseEvent event(static_cast<QEvent::Type>(type), widget->mapFromGlobal(global), global,
                      button, held_, Qt::NoModifier);
    event.setTimestamp(time_);
    QApplication::sendEvent(widget, &event);
}

void Mouse::send(forms::Form& form, int type, TwipPoint at, Qt::MouseButton button) {
    if (const QWidget* widget = form.widget())
        send(form, type, widget->mapToGlobal(QPointF(forms::pixelAt(at.x), forms::pixelAt(at.y))),
             button);
}

void Mouse::press(forms::Form& form, TwipPoint at, Qt::MouseButton button) {
    held_ |= button;
    time_ += 1000;
    send(form, QEvent::MouseButtonPress, at, button);
}

void Mouse::release(forms::Form& form, TwipPoint at, Qt::MouseButton button) {
    held_ &= ~Qt::MouseButtons(button);
    send(form, QEvent::MouseButtonRelease, at, button);
}

void Mouse::move(forms::Form& form, TwipPoint to) {
    send(form, QEvent::MouseMove, to, Qt::NoButton);
}

void Mouse::click(forms::Form& form, TwipPoint at, Qt::MouseButton button) {
    press(form, at, button);
    release(form, at, button);
}

void Mouse::click(const forms::Control& control, Qt::MouseButton button) {
    click(control.form(), centreOf(control), button);
}

void Mouse::doubleClick(forms::Form& form, TwipPoint at, forms::Form* then) {
    const QWidget* widget = form.widget();
    if (!widget) return;
    const QPointF global = widget->mapToGlobal(QPointF(forms::pixelAt(at.x), forms::pixelAt(at.y)));
    press(form, at);
    release(form, at);
    // The second press, a fifth of a second later: on X11, Qt's own double
    // click event stands in for it.
    forms::Form& second = then ? *then : form;
    held_ |= Qt::LeftButton;
    time_ += 200;
    send(second, QEvent::MouseButtonDblClick, global, Qt::LeftButton);
    held_ &= ~Qt::MouseButtons(Qt::LeftButton);
    send(second, QEvent::MouseButtonRelease, global, Qt::LeftButton);
}

void Mouse::drag(forms::Form& form, TwipPoint from, const std::vector<TwipPoint>& through,
                 Qt::MouseButton button) {
    press(form, from, button);
    TwipPoint last = from;
    for (const TwipPoint& p : through) {
        move(form, p);
        last = p;
    }
    release(form, last, button);
}

} // namespace testing
