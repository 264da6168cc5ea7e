#include "form_widget.h"

#include "application.h"
#include "form.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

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

void FormWidget::mousePressEvent(QMouseEvent* event) {
    const int bit = buttonBit(event->button());
    if (!form_ || !bit) return;
    Application::Dispatch dispatch;
    form_->pointerPressed(event->position(), bit, shiftBits(event->modifiers()));
}

void FormWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is one more press: two clicks.
    mousePressEvent(event);
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int bit = buttonBit(event->button());
    if (!form_ || !bit) return;
    Application::Dispatch dispatch;
    form_->pointerReleased(event->position(), bit, shiftBits(event->modifiers()));
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!form_) return;
    Application::Dispatch dispatch;
    form_->pointerMoved(event->position(), buttonBits(event->buttons()),
                        shiftBits(event->modifiers()));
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
