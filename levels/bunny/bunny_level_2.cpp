// Bunny level 2: the path winds from beside the bunny down the right-hand
// side, along the bottom row, up the left and across to the carrots at the top
// left. Eight side branches hang on it; the largest, a network of 35 decoys in
// the upper rows, is entered only above Label2.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel2() {
    level::LevelDesign d = level::bunnyLevel(13, 2, level::Fruit::Carrots);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17
        "   .   .   .  40  39  38   .  56  52  51  50  86  87  97 100  99  73  98\n"  // 1
        "  44  43  42  41   .  37   .  54   .   .   .   .   .   .   .   .   .   .\n"  // 2
        "   .   .   .   .   .  36   .  55  49  59  48  47  46  95  74 101  90  89\n"  // 3
        "   .   .   .   .   .  35   .  83   .   .   .   .   .   .   .   .  58   .\n"  // 4
        "  65  64  63  62  61  34   .  82  53  57  60  94  92  77  78  88  84   .\n"  // 5
        "   .   .   .   .   .  33   .   .   .   .   .   .   .   .   .   .   2   1\n"  // 6
        "   .   .  29  30  31  32  80  79  81   .   .   .   .   .   .   .   3   .\n"  // 7
        "   .   .  28   .   .   .   .   .   .   .   .   .   .   . 104  45   4   5\n"  // 8
        "  85 107  27  26   . 103 102  96 105  76   .   .   .   .   .   .   .   6\n"  // 9
        "   .   .   .  25   .   .   .   .   .  91  75  93  70  71  10   9   8   7\n"  // 10
        "   .   .   .  24   .   .   .   .   .   .   .   .   .   .  11   .   .   .\n"  // 11
        "  66  67  68  23  22  21  20  19  18  17  16  15  14  13  12  69  72 106\n"; // 12
    d.cellDepartures = {{67, {840, 7680, 600, 600}}}; // designed a little smaller
    d.pathLength = 44;
    return d;
}

} // namespace levels
