// Frog level 6: frog level 5's field as far as 39; from there the path and
// the long side branch change places. The path comes down the right edge
// beside the pond, passes under it along the bottom row and climbs into it at
// its lower left corner; the branch runs back along row 6 and down beside the
// pond. Side branches leave the path at 11, 17, 19, 22 and 39; two loose
// pieces lie along the top and bottom rows.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel6() {
    level::LevelDesign d = frogLevels4To10Window(6);
    d.field.rows =
        // 0   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .  98   85   72   68   90   83   92   91   71    .   29   30   31   32   33   34   35\n" // 1
        "  1   .    .   69    .    .   88    .    .    .    .   28    .    .    .    .    .   36\n" // 2
        "  2   .    .    .    .    .    .   93    .    .    .   27    .    .    .    .    .   37\n" // 3
        "  3   .    .  107    .   20   21   22   23   24   25   26    .    .   65   89   39   38\n" // 4
        "  4   .    .   17   18   19    .    .    .    .    .    .    .    .   80    .   40    .\n" // 5
        "  5   .    .   16    .   96    .    .   95   94   74   75   76   77   78    .   41   42\n" // 6
        "  6   .   14   15    .   97   73    .  100    .    .    .    .    .    .    .    .   43\n" // 7
        "  7   .   13    .    .    .   81    .  101    .    .    .    .    .    .    .    .   44\n" // 8
        "  8   .   12    .    .    .   82    .   86    .    .    .    .    .    .    .    .   45\n" // 9
        "  9  10   11    .    .   79    .    .   84    .    .    .    .    .    .    .    .   46\n" // 10
        "  .   .   70    .    .   87    .    .    .   59   60   61    .    .    .    .    .   47\n" // 11
        "105   .    .   99    .  106    .    .    .   58    .    .    .    .    .    .    .   48\n" // 12
        "104 103  102   66   67   64   63   62    .   57   56   55   54   53   52   51   50   49\n"; // 13
    d.pathLength = 61;
    d.cellDepartures = {{67, {2880, 7800, 600, 600}}}; // designed a little smaller
    return d;
}

} // namespace levels
