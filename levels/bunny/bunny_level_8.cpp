// Bunny level 8: bunny level 7's window with a new field. The path climbs
// column 15 to the top row, runs left along it, turns down column 6 and right
// along row 3, zigzags down to row 8, climbs column 5 back to row 5 and comes
// down column 3 beside the pear to the row below it. Ten decoy branches leave
// it; none touches the seven path cells along the pear.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel8() {
    level::LevelDesign d = bunnyLevels5To11Window(19, 8, level::Fruit::Pear);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  86  62   .  17  16  15  14  13  12  11  10   9   8  73  98  82\n"  // 1
        "  64  65  54  50   .   .  18   .   .   .   .   .   .   .   .   7   .   .   .\n"  // 2
        "   .   .   .  60  51   .  19  20  21  22  80   .   .   .   .   6  78  89  94\n"  // 3
        "   .   .   .   .  52   .   .   .   .  23   .  87  95 101  90   5   .   .   .\n"  // 4
        "  44  71  45  36  35  34   .  46  25  24   .   .  77   .   .   4   .   .   .\n"  // 5
        "   .   .   .  37   .  33   .   .  26   .   .   .   .   .   .   3   2   1   .\n"  // 6
        "   .   .   .  38   .  32   .   .  27   .   .   .   .   .   . 105   .  97   .\n"  // 7
        "   .   .   .  39   .  31  30  29  28   .   .   .   .   .   .  79   .  59   .\n"  // 8
        "  43  42  41  40   .   .  74   .   .  96  99  49   .   .   .  93   . 103   .\n"  // 9
        "   .   .   .   .   .   .   .   .   . 107   .  61  48  47  63  75   .  84  88\n"  // 10
        "   .   .   .  85   .   .   .   .   .   .   .   .   .   .   .  72   .   . 100\n"  // 11
        "  66  67  91  58  57  92 104 102 106  55  56  81  68  69  70  76   .  83  53\n"; // 12
    d.cellDepartures = {{67, {840, 7680, 600, 600}}}; // designed a little smaller
    d.pathLength = 43;
    return d;
}

} // namespace levels
