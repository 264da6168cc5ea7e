#pragma once
// The backgrounds of the menu and of the instructions: faded pictures of a
// level window, drawn from frog level 1's own design.

#include "forms/picture.h"

namespace app {

const forms::Picture& menuBackground();         // 800 x 600
const forms::Picture& instructionsBackground(); // 400 x 337

} // namespace app
