#pragma once
// A control of a window: a label or a picture, a rectangle in twips and the
// properties a child can see. Controls are plain records owned by their Form;
// the Form alone paints them and decides which one the pointer is on.

#include "fonts.h"
#include "units.h"

#include <QString>
#include <functional>

namespace forms {

class Application;
class Form;
class Picture;

enum class ControlKind { Label, Picture };
enum class Alignment { Left = 0, Right = 1, Center = 2 };

// The mouse pointer a control asks for.
enum class MousePointer { Default = 0, Custom = 99 };

// Drag-over states as the handlers receive them.
enum DragState { DragEnter = 0, DragLeave = 1, DragOverState = 2 };

// Button bits of a mouse-down: 1 left, 2 right, 4 middle.
enum MouseButtonBit { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

struct MouseArgs {
    short Button = 0;
    short Shift = 0; // 1 Shift, 2 Ctrl, 4 Alt
    float X = 0;     // twips, relative to the control (or the window)
    float Y = 0;
};

class Control {
public:
    Control(Form& owner, QString name, ControlKind kind, TwipRect rect);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return owner_; }
    const QString& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    // True once its window has unloaded it: it lives on only until the event
    // that unloaded it has been handled, and a change to it shows nowhere.
    bool retired() const { return retired_; }

    // Geometry, in twips.
    int left() const { return rect_.left; }
    int top() const { return rect_.top; }
    int width() const { return rect_.width; }
    int height() const { return rect_.height; }
    const TwipRect& rect() const { return rect_; }
    void setLeft(int v) { moveTo({v, rect_.top, rect_.width, rect_.height}); }
    void setTop(int v) { moveTo({rect_.left, v, rect_.width, rect_.height}); }
    void setWidth(int v) { moveTo({rect_.left, rect_.top, v, rect_.height}); }
    void setHeight(int v) { moveTo({rect_.left, rect_.top, rect_.width, v}); }
    void moveTo(const TwipRect& r);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Labels.
    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    BgrColor foreColor() const { return foreColor_; }
    void setForeColor(BgrColor c);
    BgrColor backColor() const { return backColor_; }
    void setBackColor(BgrColor c);
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Pictures.
    const Picture* picture() const { return picture_; }
    void setPicture(const Picture* p);
    bool stretch() const { return stretch_; }
    void setStretch(bool s);

    // Pointers.
    MousePointer mousePointer() const { return mousePointer_; }
    void setMousePointer(MousePointer p) {
        touch();
        mousePointer_ = p;
    }
    const Picture* mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const Picture* p) {
        touch();
        mouseIcon_ = p;
    }
    const Picture* dragIcon() const { return dragIcon_; }
    void setDragIcon(const Picture* p) {
        touch();
        dragIcon_ = p;
    }

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int i) {
        touch();
        tabIndex_ = i;
    }

    // Starts a manual drag of this control (action 1): until the button is
    // released the pointer shows the drag icon and the controls under it get
    // drag-over events; the release drops it.
    void drag(int action = 1);

    // The control's event handlers. A control without one swallows that event.
    std::function<void()> onClick;
    std::function<void(const MouseArgs&)> onMouseDown;
    std::function<void(const MouseArgs&)> onMouseMove;
    std::function<void(Control& source, float x, float y, int state)> onDragOver;
    std::function<void(Control& source, float x, float y)> onDragDrop;

private:
    friend class Application;
    // Every setter calls this first: a retired control's change is recorded.
    void touch() {
        if (retired_) noteChangeWhileRetired();
    }
    void noteChangeWhileRetired() const;
    void changed();

    Form& owner_;
    QString name_;
    ControlKind kind_;
    TwipRect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    QString caption_;
    FontSpec font_;
    BgrColor foreColor_ = 0x000000;
    BgrColor backColor_ = 0x8000000F; // system face colour until a design sets one
    bool transparent_ = false;
    Alignment alignment_ = Alignment::Left;
    int borderStyle_ = 0;
    const Picture* picture_ = nullptr;
    bool stretch_ = false;
    MousePointer mousePointer_ = MousePointer::Default;
    const Picture* mouseIcon_ = nullptr;
    const Picture* dragIcon_ = nullptr;
    int tabIndex_ = 0;
    bool retired_ = false;
};

} // namespace forms
