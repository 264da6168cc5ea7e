// Bunny level 3: bunny level 2's field with the lower part of the path
// redrawn: it zigzags through the lower right and climbs through the middle
// before it joins the old way up to the carrots. Five decoy groups hang on it;
// the one in the lower left is entered from two path cells.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel3() {
    level::LevelDesign d = level::bunnyLevel(14, 3, level::Fruit::Carrots);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  40  39  38   .  56  52  51  50  86  87  97 100  99  73  98   .\n"  // 1
        "  44  43  42  41   .  37   .  54   .   .   .   .   .   .   .   .   .   .   .\n"  // 2
        "   .   .   .   .   .  36   .  55  49  59  48  47  46  95  74 101  90  89   .\n"  // 3
        "   .   .   .   .   .  35   .  83   .   .   .   .   .   .   .   .  58   .   .\n"  // 4
        "  65  64  63  62  61  34   .  82  53  57  60  94  92  77  78  88  84   .   .\n"  // 5
        "   .   .   .   .   .  33   .   .   .   .   .   .   .   .   .   .   2   1   .\n"  // 6
        "   .   .  81  79  80  32  31  30  29   .   .   .   .   .   .   .   3   .   .\n"  // 7
        "   .   .   .   .   .   .   .   .  28   .   .   .   .   .   .  45   4   5   6\n"  // 8
        "  85 107 106 105 104 103 102  96  27  26   .   .   .   .   .   .   .   .   7\n"  // 9
        "   .   .   .  76   .   .   .   .   .  25   .  19  18  17   .  11  10   9   8\n"  // 10
        "   .   .   .  91   .   .   .   .   .  24   .  20   .  16   .  12   .   .   .\n"  // 11
        "  66  67  68  69  70  71  72  75  93  23  22  21   .  15  14  13   .   .   .\n"; // 12
    d.cellDepartures = {{67, {840, 7680, 600, 600}}}; // designed a little smaller
    d.pathLength = 44;
    return d;
}

} // namespace levels
