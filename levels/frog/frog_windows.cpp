// The windows that several frog levels share: every control but the cells.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevels2And3Window(int level) {
    level::LevelDesign d = level::frogLevel(level, level);
    // Where these windows stand apart from frog level 1.
    d.clear = {3000, 3240, 2295, 375};
    d.brushHolder = {1440, 1320, 360, 360};
    return d;
}

level::LevelDesign frogLevels4To10Window(int level) {
    level::LevelDesign d = level::frogLevel(level, level);
    // Where these windows stand apart from frog level 1.
    d.clear = {5880, 3120, 2295, 375};
    d.menu = {4680, 7320, 855, 375};
    d.brushHolder = {1440, 1440, 360, 360};
    return d;
}

} // namespace levels
