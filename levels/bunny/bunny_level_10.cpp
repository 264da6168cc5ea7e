// Bunny level 10: from beside the bunny the path climbs the right of the
// field to the top row, runs west along it, then zigzags down through the
// middle to column 3 and along the bottom row to the apple. Eight branches
// leave it, at 1, 3, 5, 6, 8, 17, 37 and 40; the one at Label1 runs down the
// right edge and back west along the whole bottom row.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel10() {
    level::LevelDesign d = bunnyLevels10And11Window(21, 10);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  86  62  80  17  16  15  14  13  12  11  10   9   8  73  98  82\n"  // 1
        "  64  65  54  50   .   .  18   .   .   .   .   .   .   .   .   7   .   .   .\n"  // 2
        "   .   .   .  60  51   .  19   .   .   .  99  74   .   .   .   6  78  89  94\n"  // 3
        "   .   .   .   .  52   .  20  21  22  23   .  87  95 101  90   5   .   .   .\n"  // 4
        "  85  71  58  96   .   .   .   .   .  24   .   .  77   .   .   4   .   .   .\n"  // 5
        "   .   .   .  37  36  35   .   .  26  25   .   .   .   .   .   3   2   1   .\n"  // 6
        "   .   .   .  38   .  34  33   .  27   .   .   .   .   .   . 105   .  97   .\n"  // 7
        "   .   .   .  39   .   .  32   .  28   .   .   .   .   .   .  79   .  59   .\n"  // 8
        "  66  67  91  40   .   .  31  30  29   .   .  49   .   .   .  93   . 103   .\n"  // 9
        "   .   .   .  41   .   .   .   .   . 107   .  61  48  47  63  75   .  84  88\n"  // 10
        "   .   .   .  42   .   .   .   .   .  57   .   .   .   .   .   .   .   . 100\n"  // 11
        "  46  45  44  43   .  92 104 102 106  55  56  81  68  69  70  76  72  83  53\n"; // 12
    d.cellDepartures = {{67, {840, 5880, 600, 600}}}; // designed a little smaller
    d.pathLength = 46;
    return d;
}

} // namespace levels
