#pragma once

#include "level/level_design.h"

namespace levels {

level::LevelDesign frogLevel1();
level::LevelDesign frogLevel2();
level::LevelDesign frogLevel3();
level::LevelDesign frogLevel4();
level::LevelDesign frogLevel10();

} // namespace levels
