#include "windows.h"

#include "app/credits.h"
#include "app/instructions.h"
#include "app/menu.h"
#include "app/tour.h"
#include "levels/levels.h"

#include <cassert>

namespace app {
namespace {
Windows* current = nullptr;
}

Windows::Windows() {
    assert(!current);
    current = this;
    resetTour();
}

Windows::~Windows() {
    for (auto& w : levels_)
        if (w) w->unload();
    for (forms::Form* f :
         {static_cast<forms::Form*>(menu_.get()), static_cast<forms::Form*>(credits_.get()),
          static_cast<forms::Form*>(instructions_.get())})
        if (f) f->unload();
    levels_ = {};
    menu_.reset();
    credits_.reset();
    instructions_.reset();
    current = nullptr;
}

Form23& Windows::menu() {
    if (!menu_) menu_ = std::make_unique<Form23>();
    return *menu_;
}

Form24& Windows::credits() {
    if (!credits_) credits_ = std::make_unique<Form24>();
    return *credits_;
}

Form25& Windows::instructions() {
    if (!instructions_) instructions_ = std::make_unique<Form25>();
    return *instructions_;
}

forms::Form* Windows::level(int k) {
    if (k < 1 || k > 22) return nullptr;
    if (!levels_[k]) levels_[k] = levels::makeWindow(k);
    return levels_[k].get();
}

Windows& windows() {
    assert(current);
    return *current;
}

forms::Form* levelWindow(int k) { return windows().level(k); }

forms::Form& menuWindow() { return windows().menu(); }

} // namespace app
