#include "form.h"

#include "application.h"
#include "form_widget.h"
#include "picture.h"
#include "placement.h"
#include "text.h"
#include "withdrawal.h"

#include <QApplication>
#include <QPainter>
#include <QWindow>

namespace forms {

Form::Form(QString name) : name_(std::move(name)) { Application::registerForm(this); }

Form::~Form() {
    if (widget_) {
        widget_->detach();
        delete widget_;
    }
    Application::unregisterForm(this);
}

QWidget* Form::widget() const { return widget_; }

void Form::show(const Form* owner) {
    if (!loaded_) load();
    if (!loaded_ || !widget_) return; // the load handler unloaded the window again
    if (!widget_->isVisible()) {
        const Form* by = owner && owner != this && owner->widget_ ? owner : nullptr;
        const StartUpPosition at = window_.startUpPosition;
        prepareFirstShow(*widget_, at == StartUpPosition::CenterOwner && by ? by->widget_ : nullptr,
                         at == StartUpPosition::CenterOwner || at == StartUpPosition::CenterScreen);
        if (by) {
            // Owned through the native windows, not as a child widget: a child
            // would be disabled and destroyed with its owner. Only a dialog
            // tells the window manager whom it belongs to.
            widget_->setWindowFlags((widget_->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
            widget_->winId();
            by->widget_->winId();
            widget_->windowHandle()->setTransientParent(by->widget_->windowHandle());
        }
    }
    widget_->show();
    widget_->activateWindow();
}

void Form::load() {
    window_ = WindowDesign{};
    controls_.clear();
    enabled_ = true;
    design();
    loaded_ = true;

    const QSize size(twipsToPixels(window_.clientWidth), twipsToPixels(window_.clientHeight));
    widget_ = new FormWidget(*this, size, window_.controlBox);
    widget_->setWindowTitle(window_.caption);
    widget_->setCursor(Qt::ArrowCursor);
    shownPointer_ = nullptr;
    pointerIsCustom_ = false;
    Form_Load();
}

void Form::unload() {
    if (!loaded_) return;
    Form_Unload();
    loaded_ = false;
    dragSource_ = dragOver_ = nullptr;
    forgetPress();
    printed_.clear();
    if (widget_) {
        if (const QWindow* own = widget_->windowHandle())
            for (QWindow* owned : QGuiApplication::topLevelWindows())
                if (owned->transientParent() == own) owned->setTransientParent(nullptr);
        widget_->detach();
        stopBringingBack(*widget_);
        widget_->hide();
        widget_->deleteLater();
        widget_ = nullptr;
    }
    Application::retire(std::move(controls_));
    controls_.clear();
}

void Form::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) widget_->setEnabled(enabled);
}

void Form::setCaption(const QString& caption) {
    window_.caption = caption;
    if (widget_) widget_->setWindowTitle(caption);
}

Control& Form::addLabel(const QString& name, TwipRect rect) {
    controls_.push_back(std::make_unique<Control>(*this, name, ControlKind::Label, rect));
    return *controls_.back();
}

Control& Form::addPicture(const QString& name, TwipRect rect) {
    controls_.push_back(std::make_unique<Control>(*this, name, ControlKind::Picture, rect));
    return *controls_.back();
}

void Form::restack(const std::vector<QString>& order) {
    std::vector<std::unique_ptr<Control>> sorted;
    sorted.reserve(controls_.size());
    for (const QString& name : order)
        for (auto& c : controls_)
            if (c && c->name() == name) {
                sorted.push_back(std::move(c));
                break;
            }
    for (auto& c : controls_)
        if (c) sorted.push_back(std::move(c));
    controls_ = std::move(sorted);
}

Control* Form::find(const QString& name) const {
    for (const auto& c : controls_)
        if (c->name() == name) return c.get();
    return nullptr;
}

Control* Form::controlAt(int x, int y) const {
    for (const auto& c : controls_)
        if (c->visible() && c->rect().contains(x, y)) return c.get();
    return nullptr;
}

Control* Form::targetAt(int x, int y) const {
    Control* c = controlAt(x, y);
    return c && c->enabled() ? c : nullptr;
}

bool Form::insideClient(int x, int y) const {
    return x >= 0 && y >= 0 && x < window_.clientWidth && y < window_.clientHeight;
}

void Form::printLine(const QString& text) {
    printed_.append(text);
    if (widget_) widget_->update();
}

QString Form::printForm(double number) {
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(std::abs(number)) + QLatin1Char(' ');
}

void Form::repaint(const TwipRect& rect) {
    if (widget_) widget_->update(rect.toPixels().adjusted(-1, -1, 1, 1));
}

// --- the pointer -----------------------------------------------------------

void Form::beginDrag(Control& source) {
    if (!loaded_) return;
    dragSource_ = &source;
    dragOver_ = nullptr;
    dragButton_ = currentButton_ ? currentButton_ : int(LeftButton);
    if (widget_) {
        const Picture* icon = source.dragIcon();
        widget_->setCursor(icon ? icon->cursor() : QCursor(Qt::DragMoveCursor));
        shownPointer_ = icon;
        pointerIsCustom_ = true;
    }
}

// However a drag ends, the pointer returns to its own shape.
void Form::endDrag() {
    dragSource_ = dragOver_ = nullptr;
    dragButton_ = 0;
    forgetPress();
    pointerIsCustom_ = true; // force the next move to choose a pointer again
    shownPointer_ = nullptr;
    if (widget_) widget_->setCursor(Qt::ArrowCursor);
}

void Form::forgetPress() {
    pressed_ = nullptr;
    pressedOnWindow_ = false;
    pressedButton_ = 0;
}

void Form::pointerLost() {
    forgetPress();
    if (dragSource_) endDrag(); // as a release outside the window: no drop
}

void Form::pressedWhileDisabled() {
    const QWindow* own = widget_ ? widget_->windowHandle() : nullptr;
    if (!own) return;
    for (QWidget* owned : QApplication::topLevelWidgets()) {
        if (!owned->windowHandle() || owned->windowHandle()->transientParent() != own ||
            !owned->isVisible())
            continue;
        // Raising alone does not bring back a window rolled up to its title
        // bar or left on another workspace.
        bringBack(*owned);
    }
}

void Form::updateCursor(const Control* under) {
    if (!widget_) return;
    const Picture* wanted = nullptr;
    if (under && under->mousePointer() == MousePointer::Custom) wanted = under->mouseIcon();
    if (wanted == shownPointer_ && pointerIsCustom_ == (wanted != nullptr)) return;
    shownPointer_ = wanted;
    pointerIsCustom_ = wanted != nullptr;
    widget_->setCursor(wanted ? wanted->cursor() : QCursor(Qt::ArrowCursor));
}

void Form::pointerPressed(QPointF pos, int buttonBit, int buttons, int shift) {
    if (!loaded_) return;
    if (dragSource_) {
        // Other buttons pressed during a drag change nothing; but the drag's
        // own button pressed anew was let go where this window could not see.
        if (buttonBit != dragButton_ && (buttons & dragButton_)) return;
        endDrag();
    }
    if (!enabled_) return;
    const int x = pixelsToTwips(pos.x()), y = pixelsToTwips(pos.y());
    Control* target = targetAt(x, y);
    pressed_ = target;
    pressedOnWindow_ = target == nullptr;
    pressedButton_ = buttonBit;
    currentButton_ = buttonBit;
    if (target) {
        if (target->onMouseDown)
            target->onMouseDown({short(buttonBit), short(shift), float(x - target->left()),
                                 float(y - target->top())});
    } else {
        Form_MouseDown({short(buttonBit), short(shift), float(x), float(y)});
    }
    currentButton_ = 0;
}

void Form::pointerReleased(QPointF pos, int buttonBit, int shift) {
    (void)shift;
    if (!loaded_) return;
    const int x = pixelsToTwips(pos.x()), y = pixelsToTwips(pos.y());
    if (dragSource_) {
        if (buttonBit != dragButton_) return;
        Control& source = *dragSource_;
        endDrag();
        if (!insideClient(x, y)) return; // released outside the window: no drop
        if (Control* target = targetAt(x, y)) {
            if (target->onDragDrop)
                target->onDragDrop(source, float(x - target->left()), float(y - target->top()));
        } else {
            Form_DragDrop(source, float(x), float(y));
        }
        return;
    }
    if (!enabled_ || buttonBit != pressedButton_) return;
    Control* pressed = pressed_;
    const bool onWindow = pressedOnWindow_;
    forgetPress();
    if (buttonBit == MiddleButton || !insideClient(x, y)) return;
    Control* target = targetAt(x, y);
    if (target && target == pressed) {
        if (target->onClick) target->onClick();
    } else if (!target && onWindow) {
        Form_Click();
    }
}

void Form::pointerMoved(QPointF pos, int buttons, int shift) {
    if (!loaded_) return;
    const int x = pixelsToTwips(pos.x()), y = pixelsToTwips(pos.y());
    Control* under = insideClient(x, y) ? controlAt(x, y) : nullptr;
    Control* target = under && under->enabled() ? under : nullptr;
    if (dragSource_ && !(buttons & dragButton_)) endDrag(); // let go out of this window's sight
    if (dragSource_) {
        Control& source = *dragSource_;
        if (target != dragOver_) {
            if (Control* left = dragOver_; left && left->onDragOver)
                left->onDragOver(source, float(x - left->left()), float(y - left->top()),
                                 DragLeave);
            dragOver_ = target;
            if (target && target->onDragOver)
                target->onDragOver(source, float(x - target->left()), float(y - target->top()),
                                   DragEnter);
        } else if (target && target->onDragOver) {
            target->onDragOver(source, float(x - target->left()), float(y - target->top()),
                               DragOverState);
        }
        return;
    }
    if (!enabled_ || !insideClient(x, y)) return;
    updateCursor(under);
    const short b = short(buttons), s = short(shift);
    if (target) {
        if (target->onMouseMove)
            target->onMouseMove({b, s, float(x - target->left()), float(y - target->top())});
    } else {
        Form_MouseMove({b, s, float(x), float(y)});
    }
}

void Form::closeRequested() { unload(); }

// --- painting --------------------------------------------------------------

namespace {

int qtAlignment(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// A label shows its caption in the part of it inside the window, wrapped at
// word boundaries. The stand-in faces run a few percent wider than the faces
// the windows were designed in: a caption that would just fit on one line of
// its label there, in a label one line high (too low to show a second line
// whole), is drawn a little narrower here, whole on its line and inside the
// window, instead of wrapping into a second line that the label's bottom
// cuts off.
struct CaptionSetting {
    QRect box;
    Overflow overflow;
};

CaptionSetting captionSetting(const Control& c, const QRect& client) {
    const QRect r = c.rect().toPixels();
    const bool oneLineHigh = r.height() < 2 * designFont(c.font()).lineHeight();
    const bool nearlyFits = textWidth(c.caption(), c.font()) <= r.width() * 21 / 20;
    const bool oneLine = oneLineHigh && nearlyFits && !c.caption().contains(QLatin1Char('\n'));
    return {r.intersected(client), oneLine ? Overflow::Condense : Overflow::Wrap};
}

void paintLabel(QPainter& p, const Control& c, const QRect& client) {
    const QRect r = c.rect().toPixels();
    if (!c.transparent()) p.fillRect(r, toQColor(c.backColor()));
    if (const CaptionSetting setting = captionSetting(c, client);
        !c.caption().isEmpty() && !setting.box.isEmpty()) {
        p.setPen(c.enabled() ? toQColor(c.foreColor()) : QColor(128, 128, 128));
        drawText(p, setting.box, qtAlignment(c.alignment()), setting.overflow, c.caption(),
                 c.font());
    }
    if (c.borderStyle() == 1) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void paintPicture(QPainter& p, const Control& c) {
    if (!c.picture()) return;
    const QRect r = c.rect().toPixels();
    const QImage& image = c.picture()->image();
    if (c.stretch()) {
        p.drawImage(r, image);
    } else {
        p.drawImage(
            r.topLeft(), image,
            QRect(0, 0, std::min(r.width(), image.width()), std::min(r.height(), image.height())));
    }
}

// The window's picture, in bands of 64 rows. A picture that Qt cannot blend
// straight onto the window (an indexed one) takes its general path, which
// shares out areas of 96 rows or more to a pool of threads that it starts
// the first time: in bands the picture is drawn on this thread, at once.
void paintWindowPicture(QPainter& p, const QImage& image) {
    constexpr int kBand = 64;
    for (int y = 0; y < image.height(); y += kBand)
        p.drawImage(QPoint(0, y), image,
                    QRect(0, y, image.width(), std::min(kBand, image.height() - y)));
}

} // namespace

QRect Form::clientRect() const {
    return QRect(0, 0, twipsToPixels(window_.clientWidth), twipsToPixels(window_.clientHeight));
}

std::vector<QRect> Form::captionInk(const Control& label) const {
    const CaptionSetting setting = captionSetting(label, clientRect());
    if (label.caption().isEmpty() || setting.box.isEmpty()) return {};
    return textInk(setting.box, qtAlignment(label.alignment()), setting.overflow, label.caption(),
                   label.font());
}

void Form::paint(QPainter& p, const QRect& dirty) const {
    p.fillRect(dirty, toQColor(window_.backColor));
    if (window_.picture) paintWindowPicture(p, window_.picture->image());
    if (!printed_.isEmpty()) {
        p.setPen(Qt::black);
        const int lineHeight = designFont(window_.font).lineHeight();
        int y = 0;
        for (const QString& line : printed_) {
            drawText(p, QRect(0, y, 0, lineHeight), Qt::AlignLeft, Overflow::RunOver, line,
                     window_.font);
            y += lineHeight;
        }
    }
    const QRect client = clientRect();
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const Control& c = **it;
        if (!c.visible() || !c.rect().toPixels().intersects(dirty)) continue;
        if (c.kind() == ControlKind::Label)
            paintLabel(p, c, client);
        else
            paintPicture(p, c);
    }
}

} // namespace forms
