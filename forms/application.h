#pragma once
// What the windows share: the list of window objects, found by their names,
// the rule that the program ends when no window is loaded after a handler
// has returned, and the safe disposal of controls that a handler unloads
// under its own feet.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace forms {

class Control;
class Form;

class Application {
public:
    static void registerForm(Form* form);
    static void unregisterForm(Form* form);
    static bool anyLoaded();
    // A window by its name ("Form7"), loaded or not; nullptr if there is none.
    static Form* form(const QString& name);

    // Controls of an unloaded window stay alive until the event that unloaded
    // them has been handled: a handler may unload its own window and go on.
    static void retire(std::vector<std::unique_ptr<Control>> controls);
    // A handler that changes a control of a window it has just unloaded works
    // on something the child no longer sees: such changes are counted, with a
    // warning, and the count must stay 0.
    static void noteChangeToRetired(const Control& control);
    static int changesToRetired();

    // Called when the last window is gone; the default quits the event loop.
    static void setQuitHandler(std::function<void()> handler);

    // Wraps the handling of one input event.
    class Dispatch {
    public:
        Dispatch();
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
    };

private:
    static void settle(bool checkQuit);
};

} // namespace forms
