// Bunny level 1: the path winds from beside the bunny, right of the field,
// through the upper rows to the carrots at the top left. Three short stubs
// and a branch leave it; a large decoy network with a loop fills the lower
// rows and touches the path only below Label2.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel1() {
    level::LevelDesign d = level::bunnyLevel(12, 1, level::Fruit::Carrots);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  40  39  38   .  28  27  26  25  86  87   .  13  12  11  10   9\n"  // 1
        "  44  43  42  41   .  37   .  29   .   .  24   .   .   .  14   .   .   .   8\n"  // 2
        "   .   .   .   .   .  36   .  30   .  59  23  22  21   .  15   .   5   6   7\n"  // 3
        "   .   .   .   .   .  35   .  31   .   .   .   .  20   .  16   .   4   .   .\n"  // 4
        "  65  64  63  62  61  34  33  32   .  57  60   .  19  18  17   .   3   .   .\n"  // 5
        "   .   .   .   .   .   .   .   .  56   .   .   .   .   .   .   .   2   1   .\n"  // 6
        "   .   .   .  79  80  81  82  83  55   .   .   .   .   .   .   .  84   .   .\n"  // 7
        "   .   .   .   .   .   .   .   .  54   .   .   .   .   .   .  45  58  90   .\n"  // 8
        "  85 107 106 105 104 103 102  96  53  52  51  50  49  48  47  46   .  89   .\n"  // 9
        "   .   .   .  76   .   .   .   .   .   .   .   .   .   .   .   .   .  99   .\n"  // 10
        "   .   .   .  91   .   .   .   .   .  95  97  92  77   .   .   .   .  73   .\n"  // 11
        "  66  67  68  69  70  71  72  75  93  94   .   .  74  78  88 101 100  98   .\n"; // 12
    d.cellDepartures = {{67, {840, 7680, 600, 600}}}; // designed a little smaller
    d.pathLength = 44;
    return d;
}

} // namespace levels
