#pragma once

#include "level/level_design.h"

namespace levels {

level::LevelDesign frogLevel1();
level::LevelDesign frogLevel2();
level::LevelDesign frogLevel3();
level::LevelDesign frogLevel4();
level::LevelDesign frogLevel8();
level::LevelDesign frogLevel9();
level::LevelDesign frogLevel5();
level::LevelDesign frogLevel6();
level::LevelDesign frogLevel7();
level::LevelDesign frogLevel10();
level::LevelDesign frogLevel11();

} // namespace levels
