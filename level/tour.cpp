/*
 * Holds the tour's shared counters and draw order in namespace globals and draws and walks that
 * order. One static Mersenne Twister feeds every draw; it keeps its default seed until
 * seedFromClock or seed is called. drawTourOrder fills ordinecasuale slots 1..10 with distinct
 * levels, then each tourStep reads the slot after contatore.
 */
#include "tour.h"

#include "forms/application.h"
#include "forms/form.h"
#include "level/level_design.h"

#include <QTime>
#include <cmath>
#include <random>

namespace level {

namespace Module1 {
float contatore = 0;
float estratto1 = 0, estratto2 = 0, estratto3 = 0, estratto4 = 0, estratto5 = 0, estratto6 = 0,
      estratto7 = 0, estratto8 = 0, estratto9 = 0, estratto10 = 0;
std::array<float, 11> ordinecasuale{};
} // namespace Module1

namespace {

std::mt19937& source() {
    static std::mt19937 generator;
    return generator;
}

// A uniform number in [0, 1).
float rnd() { return std::generate_canonical<float, 24>(source()); }

// A whole number from 1 to 22.
float drawLevel() {
    float v;
    do {
        // Floor maps [0, 1) times 22 plus 1 onto 1..22, e.g. 0.5 gives 12; a product that rounds
        // up to 23 is drawn again.
        v = std::floor(rnd() * 22 + 1);
    } while (v > 22);
    return v;
}

} // namespace

void resetTour() {
    using namespace Module1;
    contatore = 0;
    for (float* e : {&estratto1, &estratto2, &estratto3, &estratto4, &estratto5, &estratto6,
                     &estratto7, &estratto8, &estratto9, &estratto10})
        *e = 0;
    ordinecasuale.fill(0);
}

void seedFromClock() {
    const float seconds = float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    source().seed(static_cast<std::uint32_t>(seconds * 1000.0f));
}

void seed(std::uint32_t value) { source().seed(value); }

void drawTourOrder() {
    using namespace Module1;
    // Slot 0 is empty, so index k matches estrattoK and ordinecasuale[k].
    float* const estratti[11] = {nullptr,    &estratto1, &estratto2, &estratto3,
                                 &estratto4, &estratto5, &estratto6, &estratto7,
                                 &estratto8, &estratto9, &estratto10};
    for (int k = 1; k <= 10; ++k) {
        bool repeated;
        do {
            const float v = drawLevel();
            *estratti[k] = v;
            ordinecasuale[k] = v;
            // A number already drawn is drawn again, and compared from slot 1 again.
            repeated = false;
            for (int j = 1; j < k && !repeated; ++j) repeated = ordinecasuale[j] == v;
        } while (repeated);
    }
}

void tourStep(forms::Form& own, const std::array<forms::Form*, 23>& livelli) {
    using namespace Module1;
    // Calls with contatore 0..9 show slots 1..10; with contatore 10, the eleventh call resets it
    // and shows the menu.
    if (contatore + 1 < 11) {
        const auto slot = static_cast<std::size_t>(std::lround(contatore + 1));
        forms::Form* next = livelli[static_cast<std::size_t>(std::lround(ordinecasuale[slot]))];
        if (!next) return; // that level is not in the game yet: the step waits
        // The count only advances once the next window is known, so a waiting step can be retried.
        contatore = contatore + 1;
        own.unload();
        next->show();
    } else {
        contatore = 0;
        own.unload();
        if (forms::Form* menu = forms::Application::form(menuWindowName())) menu->show();
    }
}

} // namespace level
