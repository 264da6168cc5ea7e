// Bunny level 5: the path winds from beside the bunny up the right-hand side,
// down through the middle and back up to the top left, then down column 3 to
// the strawberries at the left edge. A large decoy network, with a loop that
// bypasses Label2, fills the lower rows; six smaller branches leave the path
// elsewhere, one of them a closed pocket with Label76, which stands off the
// grid.

#include "levels/bunny/bunny_levels.h"

namespace levels {

level::LevelDesign bunnyLevel5() {
    level::LevelDesign d = bunnyLevels5To11Window(16, 5, level::Fruit::Strawberries);
    d.field.rows =
        // c0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18
        "   .   .   .  38  37  36  35   .  52  51  50  86  87  10   9   8  73  98  82\n"  // 1
        "  64  65  54  39   .   .  34   .   .   .   .   .   .  11   .   7   .   .   .\n"  // 2
        "   .   .   .  40   .   .  33   .   .   .   .   .   .  12   .   6  78  89  94\n"  // 3
        "   .   .   .  41   .   .  32   .   .  17  16  15  14  13   .   5   .   .   .\n"  // 4
        "  45  44  43  42   .  30  31   .   .  18   .   .   . 105   .   4   .   .   .\n"  // 5
        "   .   .  92   .   .  29   .   .   .  19   .   .   .   .   .   3   2   1   .\n"  // 6
        "   .   . 104 102   .  28   .  22  21  20   .   .   .   .   .  56   .  97   .\n"  // 7
        "   .   .   . 106   .  27   .  23   .   .   .   .   .   .   .  77   .  59   .\n"  // 8
        "  85 107  57  55   .  26  25  24   .  96  99  49   .   .   .  60   . 103   .\n"  // 9
        "   .   .   .   .   .   .   .   .   .   .   .  61  48  47  63  80  58  84  88\n"  // 10
        "   .   .   .  91   .   .   .   .   .   .   .   .   .   .   .  90   .   . 100\n"  // 11
        "  66  67  68  69  70  71  72  75  93  79  62  46  81  95  74 101   .  83  53\n"; // 12
    d.cellDepartures = {
        {67, {840, 7680, 600, 600}},  // designed a little smaller
        {76, {5520, 1680, 615, 615}}, // below Label51 and the right end of Label52
    };
    d.pathLength = 45;
    // Where this window stands apart from the later bunny levels' window: the
    // second drawing of the carrots, and the brush holder further right.
    d.fruits[0].art = assets::Art::CarrotsBunch;
    d.brushHolder = {3360, 2040, 360, 360};
    return d;
}

} // namespace levels
