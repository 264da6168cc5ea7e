#pragma once
// A window of the game: its design (client area in twips, colours, caption,
// controls in stacking order) and the one place that turns the pointer into
// events for its controls: hit-testing, clicks, mouse-down and mouse-move,
// and the manual drag with its drag-over and drop.
//
// A Form object lives for the whole run. Loading builds its controls in their
// design state and runs Form_Load; unloading destroys the controls and the
// on-screen window, while the object and its state stay.
//
// The pointer's rules:
// - Events go to the topmost visible control under the pointer, or to the
//   window where no control lies. A hidden control is not there at all.
// - A disabled control takes no event: a press, click, move, drag-over or
//   drop over it goes to the window that holds it, never to the control nor
//   to a control beneath it. A disabled window takes no press, click or move;
//   a drag already under way goes on to its drop.
// - A click is a press and a release of the left or right button on the same
//   control (or both on the window); the middle button never clicks.
// - The second press of a double click is no press at all, in whichever
//   window it lands (see FormWidget): children double-click everything.
// - A drag ends when the button that began it is released: over a control
//   or the window it drops there, outside the window it drops nowhere. When
//   the window can no longer see the drag's button (it is hidden or
//   minimised, or a move or press arrives with that button no longer held)
//   the drag ends as a release outside the window.
// - A press on a window disabled by a window it owns brings that window back
//   whole and in front, on the current workspace, however the window manager
//   hid it (see withdrawal.h).

#include "control.h"
#include "units.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace forms {

class FormWidget;
class Picture;

enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };

struct WindowDesign {
    QString caption;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    BgrColor backColor = 0xC0C0C0;
    const Picture* picture = nullptr; // drawn at natural size from the top-left corner
    bool controlBox = true;           // a close box; there is never a minimise or maximise
    StartUpPosition startUpPosition = StartUpPosition::CenterOwner;
    FontSpec font; // the window's own font, used by printLine
};

class Form {
public:
    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }

    // Shows the window, loading it first if it is not loaded. Given an owner
    // while not yet on screen, it stays in front of the owner, as a dialog does
    // of the window that opened it, whatever the window manager raises, and
    // stays usable while the owner is disabled. When the owner unloads, the
    // window stays, ownerless. A window that opens centred opens centred on
    // its owner, or on the screen without one (see placement.h).
    void show(const Form* owner = nullptr);
    // Destroys the controls and the on-screen window; the object stays.
    void unload();
    bool loaded() const { return loaded_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const QString& caption() const { return window_.caption; }
    void setCaption(const QString& caption);
    int clientWidth() const { return window_.clientWidth; }
    int clientHeight() const { return window_.clientHeight; }
    BgrColor backColor() const { return window_.backColor; }

    // The controls in stacking order, the topmost first (empty while unloaded).
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const QString& name) const;
    // The topmost visible control whose rectangle holds the point, or nullptr
    // where the window itself lies.
    Control* controlAt(int x, int y) const;
    // The control that takes the pointer's events at the point: the one under
    // it if enabled. A disabled control takes no press, click, move, drag-over
    // or drop; they go to the window that holds it, never to a control beneath
    // it (a hidden control, by contrast, lets them through to what lies below).
    // The pointer's shape still follows the control under it.
    Control* targetAt(int x, int y) const;

    // Writes a line of text at the window's print position, as the window's
    // font; the lines go when the window unloads.
    void printLine(const QString& text);
    // A number as a printed line shows it: a blank where a minus would stand,
    // the digits, a blank ("75" prints as " 75 ").
    static QString printForm(double number);
    const QStringList& printedLines() const { return printed_; }

    // Where a label's caption puts its ink, one rectangle a line, in pixels of
    // the client area (as textInk gives it); none where it shows no caption.
    std::vector<QRect> captionInk(const Control& label) const;

    // The on-screen window while loaded, else nullptr.
    QWidget* widget() const;

    // The drag under way in this window, if any.
    Control* dragSource() const { return dragSource_; }

    // Used by controls.
    void repaint(const TwipRect& rect);
    void beginDrag(Control& source);

    // Used by the on-screen window: the pointer in pixels of the client area,
    // the button that changed and the buttons held after the change.
    void pointerPressed(QPointF pos, int buttonBit, int buttons, int shift);
    void pointerReleased(QPointF pos, int buttonBit, int shift);
    void pointerMoved(QPointF pos, int buttons, int shift);
    // The window was hidden or minimised: a press or drag under way is over.
    void pointerLost();
    // A press reached the window while it is disabled.
    void pressedWhileDisabled();
    void closeRequested();
    void paint(QPainter& painter, const QRect& dirty) const;

protected:
    // Builds the design state: the window's properties and its controls, added
    // from the top of the stacking order down.
    virtual void design() = 0;
    WindowDesign& window() { return window_; }
    Control& addLabel(const QString& name, TwipRect rect);
    Control& addPicture(const QString& name, TwipRect rect);
    // Puts the controls into the design's stacking order, the topmost first.
    // Controls the order does not name go below every named one.
    void restack(const std::vector<QString>& order);

    // The window's own handlers; the defaults do nothing.
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Click() {}
    virtual void Form_MouseDown(const MouseArgs&) {}
    virtual void Form_MouseMove(const MouseArgs&) {}
    virtual void Form_DragDrop(Control& /*source*/, float /*x*/, float /*y*/) {}

private:
    void load();
    void endDrag();
    void forgetPress();
    void updateCursor(const Control* under);
    bool insideClient(int x, int y) const;
    QRect clientRect() const; // in pixels

    QString name_;
    WindowDesign window_;
    std::vector<std::unique_ptr<Control>> controls_;
    bool loaded_ = false;
    bool enabled_ = true;
    FormWidget* widget_ = nullptr;
    QStringList printed_;

    // Pointer state.
    Control* pressed_ = nullptr;
    bool pressedOnWindow_ = false;
    int pressedButton_ = 0;
    int currentButton_ = 0;
    Control* dragSource_ = nullptr;
    Control* dragOver_ = nullptr;
    int dragButton_ = 0;
    const Picture* shownPointer_ = nullptr;
    bool pointerIsCustom_ = false;
};

} // namespace forms
