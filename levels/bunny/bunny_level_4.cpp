// Bunny level 4: a path of 42 cells, down from beside the bunny, up the
// middle to row 3, across, down and along row 7 to the left, then up to the
// carrots, which are a second drawing here. Five decoy groups each meet the
// path at one cell; the largest fills the four lowest rows.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel4() {
    level::LevelDesign d = level::bunnyLevel(15, 4, level::Fruit::Carrots);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  38  37  36   .  56  52  51  50  86  87  97 100  99  73  98   .\n"  // 1
        "  42  41  40  39   .  35   .  54   .   .   .   .   .   .   .   .   .   .   .\n"  // 2
        "   .   .   .   .   .  34   .  55   .   .  15  14  13  12  11  10  59  89  94\n"  // 3
        "   .   .   .   .   .  33   .  83   .   .  16   .   .   .   .   9   .   .   .\n"  // 4
        "  65  64  29  30  31  32   .  82  19  18  17   .  92  77  78   8   .   .   .\n"  // 5
        "   .   .  28   .   .   .   .   .  20   .   .   .   .   .   .   7   .   1   .\n"  // 6
        "   .   .  27  26  25  24  23  22  21   .   .   .   .   .   .   6   .   2   .\n"  // 7
        "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   5   4   3   .\n"  // 8
        "  85 107 106 105 104 103 102  53  57  60  49  96   .   .   .   .   .  45   .\n"  // 9
        "   .   .   .  76   .   .   .   .   .   .   .  61  48  47  63  80  58  84  88\n"  // 10
        "   .   .   .  91   .   .   .   .   .   .   .   .   .   .   .  90   .   .  44\n"  // 11
        "  66  67  68  69  70  71  72  75  93  79  62  46  81  95  74 101   .   .  43\n"; // 12
    d.cellDepartures = {{67, {840, 7680, 600, 600}}}; // designed a little smaller
    d.pathLength = 42;
    d.fruits[0].art = assets::Art::CarrotsBunch; // the second drawing of the carrots
    return d;
}

} // namespace levels
