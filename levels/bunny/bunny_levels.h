#pragma once

#include "level/level_design.h"

namespace levels {

// The window that bunny levels 5 to 11 share, every control but the cells.
level::LevelDesign bunnyLevels5To11Window(int level, int bunnyNumber, level::Fruit goal);
// Bunny levels 10 and 11 go to the apple in a window of their own.
level::LevelDesign bunnyLevels10And11Window(int level, int bunnyNumber);

level::LevelDesign bunnyLevel1();
level::LevelDesign bunnyLevel2();
level::LevelDesign bunnyLevel3();
level::LevelDesign bunnyLevel4();
level::LevelDesign bunnyLevel5();
level::LevelDesign bunnyLevel6();
level::LevelDesign bunnyLevel7();
level::LevelDesign bunnyLevel8();
level::LevelDesign bunnyLevel9();
level::LevelDesign bunnyLevel10();
level::LevelDesign bunnyLevel11();

} // namespace levels
