#pragma once

#include "level/level_design.h"

namespace levels {

level::LevelDesign bunnyLevel1();
level::LevelDesign bunnyLevel2();
level::LevelDesign bunnyLevel3();
level::LevelDesign bunnyLevel4();
level::LevelDesign bunnyLevel5();
level::LevelDesign bunnyLevel6();
level::LevelDesign bunnyLevel7();
level::LevelDesign bunnyLevel8();
level::LevelDesign bunnyLevel9();
// Bunny level 7's window, every control but the cells: levels 8 and 9 keep it.
level::LevelDesign bunnyLevel7Window(int level, int bunnyNumber, level::Fruit goal);
level::LevelDesign bunnyLevel10();
level::LevelDesign bunnyLevel11();

} // namespace levels
