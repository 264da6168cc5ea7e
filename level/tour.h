#pragma once
// The random tour: ten levels in an order drawn when the menu loads, taken one
// step at a time by the menu's "VIANDOLI CASUALI" and every level window's
// "VIANDOLO CASUALE". This is the only state the windows share.

#include <array>
#include <cstdint>

namespace forms {
class Form;
}

namespace level {

namespace Module1 {
extern float contatore; // steps taken since the menu last loaded; 0 = none
extern float estratto1, estratto2, estratto3, estratto4, estratto5, estratto6, estratto7, estratto8,
    estratto9, estratto10;                  // the last number drawn for each slot
extern std::array<float, 11> ordinecasuale; // slots 1..10: the tour's levels; slot 0 stays 0
} // namespace Module1

// Back to the state at program start: everything 0.
void resetTour();

// Seeds the random source from the time of day (seconds since midnight).
void seedFromClock();
// Seeds it with a fixed value, for a reproducible draw.
void seed(std::uint32_t value);

// Draws ten different levels from 1 to 22 into slots 1..10 of `ordinecasuale`.
void drawTourOrder();

// A level window's tour step: the next level of the order, or the menu after
// the tenth. `livelli` is the window's own table of level windows.
void tourStep(forms::Form& own, const std::array<forms::Form*, 23>& livelli);

} // namespace level
