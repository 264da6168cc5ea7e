#include "form_widget.h"

#include "application.h"
#include "form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <cmath>

namespace forms {
namespace {

int buttonBit(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

int buttonBits(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0) |
           (b & Qt::MiddleButton ? MiddleButton : 0);
}

int shiftBits(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// Children double-click everything, and every window opens where the last
// one stood: the second press of a double click would land in whatever the
// first press opened. So the second press (the same button again within the
// desktop's double-click time and distance, in any window of the game) is no
// press at all, and its release does nothing. A third press starts afresh.
class DoubleClicks {
public:
    // False for the second press of a double click.
    bool pressCounts(const QMouseEvent& e, int bit) {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const QPointF distance = e.globalPosition() - lastPos_;
        const bool second = bit == lastButton_ &&
                            e.timestamp() - lastTime_ < ulong(hints->mouseDoubleClickInterval()) &&
                            std::abs(distance.x()) <= hints->mouseDoubleClickDistance() &&
                            std::abs(distance.y()) <= hints->mouseDoubleClickDistance();
        lastButton_ = second ? 0 : bit;
        lastTime_ = e.timestamp();
        lastPos_ = e.globalPosition();
        swallowed_ = second ? swallowed_ | bit : swallowed_ & ~bit;
        return !second;
    }
    // False for the release of a press that did not count.
    bool releaseCounts(int bit) {
        const bool counts = !(swallowed_ & bit);
        swallowed_ &= ~bit;
        return counts;
    }

private:
    int lastButton_ = 0;
    ulong lastTime_ = 0;
    QPointF lastPos_;
    int swallowed_ = 0;
};

DoubleClicks& doubleClicks() {
    static DoubleClicks d;
    return d;
}

} // namespace

FormWidget::FormWidget(Form& form, QSize clientSize, bool controlBox)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           (controlBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0))),
      form_(&form) {
    setFixedSize(clientSize);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWidget::paintEvent(QPaintEvent* event) {
    if (!form_) return;
    QPainter painter(this);
    form_->paint(painter, event->rect());
}

bool FormWidget::event(QEvent* event) {
    // A disabled window hears of the pointer only here, before Qt drops it:
    // its presses and releases still count towards double clicks.
    if (form_ && !form_->enabled()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            doubleClicks().pressCounts(mouse, buttonBit(mouse.button()));
            Application::Dispatch dispatch;
            form_->pressedWhileDisabled();
            break;
        }
        case QEvent::MouseButtonRelease:
            doubleClicks().releaseCounts(
                buttonBit(static_cast<const QMouseEvent&>(*event).button()));
            break;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

void FormWidget::mousePressEvent(QMouseEvent* event) {
    const int bit = buttonBit(event->button());
    if (!form_ || !bit || !doubleClicks().pressCounts(*event, bit)) return;
    Application::Dispatch dispatch;
    form_->pointerPressed(event->position(), bit, buttonBits(event->buttons()),
                          shiftBits(event->modifiers()));
}

void FormWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt's own word for the second press: judged by the same rule.
    mousePressEvent(event);
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int bit = buttonBit(event->button());
    if (!form_ || !bit || !doubleClicks().releaseCounts(bit)) return;
    Application::Dispatch dispatch;
    form_->pointerReleased(event->position(), bit, shiftBits(event->modifiers()));
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!form_) return;
    Application::Dispatch dispatch;
    form_->pointerMoved(event->position(), buttonBits(event->buttons()),
                        shiftBits(event->modifiers()));
}

void FormWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (form_) form_->pointerLost();
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && form_) form_->pointerLost();
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // A disabled window ignores the user, its close box included: the menu
    // stays while the instructions or the credits are open over it.
    if (form_ && !form_->enabled()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!form_) return;
    Application::Dispatch dispatch;
    form_->closeRequested();
}

} // namespace forms
