#pragma once

#include "level/level_design.h"

namespace levels {

level::LevelDesign frogLevel1();

} // namespace levels
