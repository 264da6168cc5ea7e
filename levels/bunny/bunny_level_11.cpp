// Bunny level 11: from beside the bunny the path runs down the right edge and
// west along the bottom row, climbs through the middle to row 3, drops down
// column 6 and heads west and down column 3 to the apple. A large branch
// leaves Label1 up column 15 and spreads over the top of the field; six short
// ones leave it at 17, 20, 21, 28, 37 and 40.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel11() {
    level::LevelDesign d = bunnyLevels10And11Window(22, 11);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  86  62  80 106  55  56  81  68  69  70  76  72  83  73  98  82\n"  // 1
        "  64  65  54  50   .   .   .   .   .   .   .   .   .   .   .  53   .   .   .\n"  // 2
        "   .   .   .  60  51   .  31  30  29  28  74   .   .   .   . 100  78  89  94\n"  // 3
        "   .   .   .   .  52   .  32   .   .  27   .  87  95 101  90  88   .   .   .\n"  // 4
        "  85  71  58  96   .   .  33   .   .  26   .   .  77   .   .  84   .   .   .\n"  // 5
        "   .   .   .  37  36  35  34   .  24  25   .   .   .   .   . 103  97   1   .\n"  // 6
        "   .   .   .  38   .   .   .   .  23   .   .   .   .   .   . 105   .   2   .\n"  // 7
        "   .   .   .  39   .   .   .   .  22   .   .   .   .   .   .  79   .   3   .\n"  // 8
        "  66  67  91  40   .  59 107  99  21  20  49   .   .   .   .  93   .   4   .\n"  // 9
        "   .   .   .  41   .   .   .   .   .  19   .  61  48  47  63  75   .   5   6\n"  // 10
        "   .   .   .  42   .   .   .   .   .  18   .   .   .   .   .   .   .   .   7\n"  // 11
        "  46  45  44  43   .  92 104 102  57  17  16  15  14  13  12  11  10   9   8\n"; // 12
    d.cellDepartures = {{67, {840, 5880, 600, 600}}}; // designed a little smaller
    d.pathLength = 46;
    return d;
}

} // namespace levels
