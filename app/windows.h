#pragma once
// The window objects of one run of the game: the menu, the instructions, the
// credits and the level windows. There is one object per window for the whole
// run, made when the run begins, so that every window can find another by its
// name; making one loads nothing.

#include <array>
#include <memory>

namespace forms {
class Form;
}

namespace app {

class Form23;
class Form24;
class Form25;

class Windows {
public:
    Windows();  // a fresh run: every window object made, none loaded, the tour at 0
    ~Windows(); // unloads and destroys every window
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    Form23& menu();
    Form24& credits();
    Form25& instructions();
    // The window of level k; nullptr while that level is not in the game.
    forms::Form* level(int k);

private:
    std::unique_ptr<Form23> menu_;
    std::unique_ptr<Form24> credits_;
    std::unique_ptr<Form25> instructions_;
    std::array<std::unique_ptr<forms::Form>, 23> levels_;
};

// The windows of the run under way.
Windows& windows();

} // namespace app
