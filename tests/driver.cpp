#include "driver.h"

#include "forms/control.h"
#include "forms/units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testing {

TwipPoint centreOf(const forms::Control& c) {
    return {c.left() + c.width() / 2, c.top() + c.height() / 2};
}

void Mouse::send(forms::Form& form, int type, TwipPoint at, Qt::MouseButton button) {
    QWidget* widget = form.widget();
    if (!widget) return; // the window is not on screen: the pointer finds nothing there
    const QPointF local(forms::pixelAt(at.x), forms::pixelAt(at.y));
    QMouseEvent event(static_cast<QEvent::Type>(type), local, widget->mapToGlobal(local), button,
                      held_, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Mouse::press(forms::Form& form, TwipPoint at, Qt::MouseButton button) {
    held_ |= button;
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

void Mouse::doubleClick(forms::Form& form, TwipPoint at) {
    press(form, at);
    release(form, at);
    held_ |= Qt::LeftButton;
    send(form, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    release(form, at);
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
