#pragma once
// Every picture, icon and cursor of the game, made by the build at its own
// pixel size and loaded the first time a window needs it. The build renders
// the drawings, SVG under assets/, and draws the backgrounds of the menu and
// of the instructions from frog level 1's design (tools/render_backgrounds.cpp).

#include "forms/picture.h"

namespace assets {

enum class Art {
    Frog,             // 40 x 34, the frog the child drags
    FrogWithHat,      // 110 x 93, menu
    Pond,             // 321 x 209, the frog's goal
    Bunny,            // 63 x 108, the bunny the child drags
    StandingBunny,    // 83 x 143, menu
    Carrots,          // 137 x 96
    CarrotsBunch,     // 137 x 96, the carrots without the light on their leaves
    MenuCarrots,      // 50 x 96
    Strawberries,     // 105 x 93
    WideStrawberries, // 137 x 92
    Pear,             // 137 x 79
    MenuPear,         // 122 x 133
    Apple,            // 64 x 64
    StillApple,       // 137 x 64
    InfoSign,         // 82 x 64
    FrogDragIcon,     // 32 x 32
    BunnyDragIcon,    // 32 x 32
    OpenHand,         // cursor 32 x 32, hot spot (16, 14)
    PointingHand,     // cursor 32 x 32, hot spot (12, 1)
    Brush,            // cursor 32 x 32, hot spot (0, 0)
    MenuBackground,   // 800 x 600, the level field behind the menu, faded
    // 400 x 337, the level field at half size with its title, the
    // characters and fruits, faded
    InstructionsBackground,
};

const forms::Picture& picture(Art art);

} // namespace assets
