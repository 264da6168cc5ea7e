#pragma once

#include "level/level_design.h"

namespace levels {

// The windows that several levels share, every control but the cells: frog
// levels 2 and 3 move the clear button and the brush holder, frog levels 4 to
// 10 the clear and menu buttons and the brush holder.
level::LevelDesign frogLevels2And3Window(int level);
level::LevelDesign frogLevels4To10Window(int level);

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
