#pragma once

#include "level/level_design.h"

namespace levels {

level::LevelDesign bunnyLevel1();

} // namespace levels
