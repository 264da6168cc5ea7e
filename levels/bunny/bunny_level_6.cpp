// Bunny level 6: the path runs from beside the bunny down column 15, along
// the bottom row to the left, up column 3 and through the same upper corner as
// bunny level 5 to the strawberries at the left edge. The whole field is a
// tree: nine decoy branches, each leaving the path at one cell.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel6() {
    level::LevelDesign d = bunnyLevels5To11Window(17, 6, level::Fruit::Strawberries);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  38  37  36  35  74  52  51  50  86  87  95   . 101  73  98  82\n"  // 1
        "  64  65  54  39   .   .  34   .   .   .   .   .   .  46   .  90   .   .   .\n"  // 2
        "   .   .   .  40   .   .  33   .  62  76   .   .   .   .   .  80  78  89  94\n"  // 3
        "   .   .   .  41   .   .  32   .   .  71  72  75  93  79   .  60   .   .   .\n"  // 4
        "  45  44  43  42   .  30  31   .   .  70   .   .   . 105   .  77   .   .   .\n"  // 5
        "   .   .   .   .   .  29   .   .   .  69   .   .   .   .   .   3   2   1   .\n"  // 6
        "   .   .  58  26  27  28   .  56  81  68   .   .   .   .   .   4   .  97   .\n"  // 7
        "   .   .   .  25   .   .   .  55   .   .   .   .   .   .   .   5   .  59   .\n"  // 8
        "  85 107  57  24  92 104 102 106   .  96  99  49   .   .   .   6   . 103   .\n"  // 9
        "   .   .   .  23   .   .   .   .   .   .   .  61  48  47  63   7   .  84  88\n"  // 10
        "   .   .   .  22   .   .   .   .   .   .   .   .   .   .   .   8   .   . 100\n"  // 11
        "  66  67  91  21  20  19  18  17  16  15  14  13  12  11  10   9   .  83  53\n"; // 12
    d.cellDepartures = {{67, {840, 7680, 600, 600}}}; // designed a little smaller
    d.pathLength = 45;
    // Where this window stands apart from the later bunny levels' window: the
    // second drawing of the carrots, and the brush holder further right.
    d.fruits[0].art = assets::Art::CarrotsBunch;
    d.brushHolder = {3360, 2040, 360, 360};
    return d;
}

} // namespace levels
