// Bunny level 9: bunny level 8's path as far as Label40, beside the pear (a
// decoy here), then on down column 3 to the bottom row and left below the
// apple, the goal. Eleven decoy branches leave it; the one at Label1 runs down
// the right edge and along the bottom row.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel9() {
    level::LevelDesign d = bunnyLevels5To11Window(20, 9, level::Fruit::Apple);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  86  62   .  17  16  15  14  13  12  11  10   9   8  73  98  82\n"  // 1
        "  64  65  54  50   .   .  18   .   .   .   .   .   .   .   .   7   .   .   .\n"  // 2
        "   .   .   .  60  51   .  19  20  21  22  80   .   .   .   .   6  78  89  94\n"  // 3
        "   .   .   .   .  52   .   .   .   .  23   .  87  95 101  90   5   .   .   .\n"  // 4
        "  85  71  58  36  35  34   .  99  25  24   .   .  77   .   .   4   .   .   .\n"  // 5
        "   .   .   .  37   .  33   .   .  26   .   .   .   .   .   .   3   2   1   .\n"  // 6
        "   .   .   .  38   .  32   .   .  27   .   .   .   .   .   . 105   .  97   .\n"  // 7
        "   .   .   .  39   .  31  30  29  28   .   .   .   .   .   .  79   .  59   .\n"  // 8
        "  66  67  91  40   .   .  74   .   .  96   .  49   .   .   .  93   . 103   .\n"  // 9
        "   .   .   .  41   .   .   .   .   . 107   .  61  48  47  63  75   .  84  88\n"  // 10
        "   .   .   .  42   .   .   .   .   .  57   .   .   .   .   .   .   .   . 100\n"  // 11
        "  46  45  44  43   .  92 104 102 106  55  56  81  68  69  70  76  72  83  53\n"; // 12
    d.cellDepartures = {{67, {840, 5880, 600, 600}}}; // designed a little smaller
    d.pathLength = 46;
    // The apple here is a wide still picture, stretched along the bottom left.
    d.fruits[3] = {{120, 6840, 1815, 765}, assets::Art::StillApple, true};
    return d;
}

} // namespace levels
