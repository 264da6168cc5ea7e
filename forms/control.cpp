/*
 * Every setter follows one path: touch() first, so that any change to a retired control is counted
 * by Application even when the value is unchanged; then an early return on an equal value; then
 * the store; then a repaint request to the owning Form for the control's rectangle. Moving
 * repaints both the old and the new rectangle, and drag hands the control to the Form, which runs
 * the drag.
 */
#include "control.h"

#include "application.h"
#include "form.h"

namespace forms {

Control::Control(Form& owner, QString name, ControlKind kind, TwipRect rect)
    : owner_(owner), name_(std::move(name)), kind_(kind), rect_(rect) {}

void Control::noteChangeWhileRetired() const { Application::noteChangeToRetired(*this); }

void Control::changed() { owner_.repaint(rect_); }

void Control::moveTo(const TwipRect& r) {
    touch();
    if (r == rect_) return;
    // Repainting the old rectangle before it is replaced clears the area the control leaves; the
    // second call draws it where it now stands.
    owner_.repaint(rect_);
    rect_ = r;
    owner_.repaint(rect_);
}

void Control::setVisible(bool v) {
    touch();
    if (v == visible_) return;
    visible_ = v;
    changed();
}

void Control::setEnabled(bool v) {
    touch();
    if (v == enabled_) return;
    enabled_ = v;
    changed();
}

void Control::setCaption(const QString& text) {
    touch();
    if (text == caption_) return;
    caption_ = text;
    changed();
}

void Control::setFont(const FontSpec& font) {
    touch();
    font_ = font;
    changed();
}

void Control::setForeColor(BgrColor c) {
    touch();
    if (c == foreColor_) return;
    foreColor_ = c;
    changed();
}

void Control::setBackColor(BgrColor c) {
    touch();
    if (c == backColor_) return;
    backColor_ = c;
    changed();
}

void Control::setTransparent(bool t) {
    touch();
    if (t == transparent_) return;
    transparent_ = t;
    changed();
}

void Control::setAlignment(Alignment a) {
    touch();
    if (a == alignment_) return;
    alignment_ = a;
    changed();
}

void Control::setBorderStyle(int style) {
    touch();
    if (style == borderStyle_) return;
    borderStyle_ = style;
    changed();
}

void Control::setPicture(const Picture* p) {
    touch();
    if (p == picture_) return;
    picture_ = p;
    changed();
}

void Control::setStretch(bool s) {
    touch();
    if (s == stretch_) return;
    stretch_ = s;
    changed();
}

void Control::drag(int action) {
    touch();
    // Any action other than 1 only counts a change to a retired control; it starts no drag.
    if (action == 1) owner_.beginDrag(*this);
}

} // namespace forms
