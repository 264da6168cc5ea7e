/*
 * Builds every level's design once, on first use, into a table indexed by level number, and turns
 * a level number into its design or a new window for it. Slot 0 stays empty so the index equals
 * the level number. makeWindow checks for a bunny before checking twoPaths, so a bunny design
 * always gets a BunnyLevelWindow.
 */
#include "levels.h"

#include "level/bunny_level_window.h"
#include "level/level_window.h"
#include "level/two_path_level_window.h"
#include "levels/bunny/bunny_levels.h"
#include "levels/frog/frog_levels.h"

#include <array>
#include <optional>

namespace levels {
namespace {

using level::LevelDesign;

// The levels in the game, by number.
const std::array<std::optional<LevelDesign>, 23>& all() {
    // The lambda runs only on the first call to all(); every later call returns this same table.
    static const std::array<std::optional<LevelDesign>, 23> designs = [] {
        std::array<std::optional<LevelDesign>, 23> d{};
        d[1] = frogLevel1();
        d[2] = frogLevel2();
        d[3] = frogLevel3();
        d[4] = frogLevel4();
        d[5] = frogLevel5();
        d[6] = frogLevel6();
        d[7] = frogLevel7();
        d[8] = frogLevel8();
        d[9] = frogLevel9();
        d[10] = frogLevel10();
        d[11] = frogLevel11();
        d[12] = bunnyLevel1();
        d[13] = bunnyLevel2();
        d[14] = bunnyLevel3();
        d[15] = bunnyLevel4();
        d[16] = bunnyLevel5();
        d[17] = bunnyLevel6();
        d[18] = bunnyLevel7();
        d[19] = bunnyLevel8();
        d[20] = bunnyLevel9();
        d[21] = bunnyLevel10();
        d[22] = bunnyLevel11();
        return d;
    }();
    return designs;
}

} // namespace

const LevelDesign* design(int level) {
    // The range test comes first, so 0, 23 or a negative number never indexes the array.
    if (level < 1 || level > 22 || !all()[level]) return nullptr;
    return &*all()[level];
}

std::unique_ptr<forms::Form> makeWindow(int level) {
    const LevelDesign* d = design(level);
    if (!d) return nullptr;
    if (d->character == level::Character::Bunny)
        return std::make_unique<level::BunnyLevelWindow>(*d);
    if (d->twoPaths) return std::make_unique<level::TwoPathLevelWindow>(*d);
    return std::make_unique<level::LevelWindow>(*d);
}

} // namespace levels
