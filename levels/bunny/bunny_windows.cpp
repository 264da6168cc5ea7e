// The windows that several bunny levels share: every control but the cells.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevels5To11Window(int level, int bunnyNumber, level::Fruit goal) {
    level::LevelDesign d = level::bunnyLevel(level, bunnyNumber, goal);
    // Where these windows stand apart from bunny level 1's: the wide
    // strawberries; the heading, the level buttons and the tour button further
    // right; the menu button higher; the brush holder elsewhere.
    d.fruits[1] = {{240, 2280, 1695, 1200}, assets::Art::WideStrawberries, true};
    d.heading = {6120, 4320, 3255, 255};
    for (forms::TwipRect& button : d.levelButtonRects) button.left += 120;
    d.tour = {7080, 7200, 2175, 375};
    d.menu = {3840, 7200, 855, 375};
    d.brushHolder = {2760, 2040, 360, 360};
    return d;
}

level::LevelDesign bunnyLevels10And11Window(int level, int bunnyNumber) {
    level::LevelDesign d = bunnyLevels5To11Window(level, bunnyNumber, level::Fruit::Apple);
    // The apple is a wide still picture along the bottom left, and the pear
    // lies lowest of all, under the carrots.
    d.fruits[3] = {{120, 6720, 1815, 765}, assets::Art::StillApple, true};
    d.stacking = "Image2 Image6 Image4 Image3 Label122..108 Label107..44 Label34..1 Label41..35 "
                 "Label42 Label43 Image1 Image5";
    return d;
}

} // namespace levels
