// Bunny level 7: the path leaves the bunny to the left, climbs to row 4,
// zigzags down through the middle of the field, climbs column 5 to the top
// row and comes down column 3, beside the strawberries and the pear, to the
// row below the pear. Eight decoy branches leave it; the largest, at Label3,
// fills the two lowest rows and ends below the apple.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel7() {
    level::LevelDesign d = bunnyLevels5To11Window(18, 7, level::Fruit::Pear);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  30  29  28  42  74  52  51  50  86  87  95   . 101  73  98  82\n"  // 1
        "  64  65  54  31   .  27   .   .   .   .   .   .   .  46   .  90   .   .   .\n"  // 2
        "   .   .   .  32   .  26   .  60  62  71   .   .   .   .   .  80  78  89  94\n"  // 3
        "   .   .   .  33   .  25   .   .   .  11  10   9   8   7   6   5   .   .   .\n"  // 4
        "  44  43  45  34   .  24   .   .  13  12   .   .  77   .   .   4   .   .   .\n"  // 5
        "   .   .   .  35   .  23   .   .  14   .   .   .   .   .   .   3   2   1   .\n"  // 6
        "   .   .   .  36   .  22   .  16  15   .   .   .   .   .   . 105   .  97   .\n"  // 7
        "   .   .   .  37   .  21   .  17   .   .   .   .   .   .   .  79   .  59   .\n"  // 8
        "  41  40  39  38   .  20  19  18   .  96  99  49   .   .   .  93   . 103   .\n"  // 9
        "   .   .   .   .   .   .   .   .   . 107   .  61  48  47  63  75   .  84  88\n"  // 10
        "   .   .   .  85   .   .   .   .   .   .   .   .   .   .   .  72   .   . 100\n"  // 11
        "  66  67  91  58  57  92 104 102 106  55  56  81  68  69  70  76   .  83  53\n"; // 12
    d.cellDepartures = {{67, {840, 7680, 600, 600}}}; // designed a little smaller
    d.pathLength = 41;
    return d;
}

} // namespace levels
