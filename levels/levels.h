#pragma once
// Every level of the game by its number: frog levels 1 to 11 are levels 1 to
// 11, bunny levels 1 to 11 are levels 12 to 22.

#include "level/level_design.h"

#include <memory>

namespace forms {
class Form;
}

namespace levels {

// The design of level k, or nullptr while that level is not in the game.
const level::LevelDesign* design(int level);

// A new window object for level k (not loaded), or nullptr while that level
// is not in the game.
std::unique_ptr<forms::Form> makeWindow(int level);

} // namespace levels
