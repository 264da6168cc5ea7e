/*
 * Holds every window object of one run and lets any form reach them through windows(). The
 * constructor makes the menu, credits and instructions, asks levels::makeWindow for levels 1 to 22
 * and resets the tour. The destructor unloads everything before destroying anything.
 */
#include "windows.h"

#include "app/credits.h"
#include "app/instructions.h"
#include "app/menu.h"
#include "level/tour.h"
#include "levels/levels.h"

#include <cassert>

namespace app {
namespace {
// Set by the constructor and cleared by the destructor; the assert rules out two at once.
Windows* current = nullptr;
}

Windows::Windows()
    : menu_(std::make_unique<Form23>()), credits_(std::make_unique<Form24>()),
      instructions_(std::make_unique<Form25>()) {
    assert(!current);
    current = this;
    for (int k = 1; k <= 22; ++k) levels_[k] = levels::makeWindow(k);
    level::resetTour();
}

// Every window unloads before any is destroyed, because unload handlers such as Form24's reach the
// menu through windows().
Windows::~Windows() {
    for (auto& w : levels_)
        if (w) w->unload();
    for (forms::Form* f :
         {static_cast<forms::Form*>(menu_.get()), static_cast<forms::Form*>(credits_.get()),
          static_cast<forms::Form*>(instructions_.get())})
        f->unload();
    levels_ = {};
    menu_.reset();
    credits_.reset();
    instructions_.reset();
    current = nullptr;
}

Form23& Windows::menu() { return *menu_; }

Form24& Windows::credits() { return *credits_; }

Form25& Windows::instructions() { return *instructions_; }

// Anything outside 1 to 22 gives nullptr; slot 0 is never filled.
forms::Form* Windows::level(int k) { return k < 1 || k > 22 ? nullptr : levels_[k].get(); }

Windows& windows() {
    assert(current);
    return *current;
}

} // namespace app
