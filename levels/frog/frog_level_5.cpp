// Frog level 5: from beside the frog the path runs down the left edge, climbs
// in steps to row 4 and across to column 11, up to the top row and along it to
// the right edge, back along rows 4 and 6 through the middle, then down beside
// the pond, under its lower left corner and up into it. Side branches leave
// it at 11, 17, 19, 22 and 39 (that one runs down the right edge and back
// along the bottom row); two loose pieces lie along the top and bottom rows.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel5() {
    level::LevelDesign d = frogLevels4To10Window(5);
    d.field.rows =
        // 0   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .  98   85   72   68   90   83   92   91   71    .   29   30   31   32   33   34   35\n" // 1
        "  1   .    .   69    .    .   88    .    .    .    .   28    .    .    .    .    .   36\n" // 2
        "  2   .    .    .    .    .    .   93    .    .    .   27    .    .    .    .    .   37\n" // 3
        "  3   .    .  107    .   20   21   22   23   24   25   26    .    .   41   40   39   38\n" // 4
        "  4   .    .   17   18   19    .    .    .    .    .    .    .    .   42    .   89    .\n" // 5
        "  5   .    .   16    .   96    .    .   49   48   47   46   45   44   43    .   65   80\n" // 6
        "  6   .   14   15    .   97   73    .   50    .    .    .    .    .    .    .    .   78\n" // 7
        "  7   .   13    .    .    .   81    .   51    .    .    .    .    .    .    .    .   77\n" // 8
        "  8   .   12    .    .    .   82    .   52    .    .    .    .    .    .    .    .   76\n" // 9
        "  9  10   11    .    .   79    .    .   53    .    .    .    .    .    .    .    .   75\n" // 10
        "  .   .   70    .    .   87    .    .   54   55    .   61    .    .    .    .    .   74\n" // 11
        "105   .    .   99    .  106    .    .    .   56    .   60    .    .    .    .    .   94\n" // 12
        "104 103  102   66   67   64   63   62    .   57   58   59    .   84   86  101  100   95\n"; // 13
    d.pathLength = 61;
    d.cellDepartures = {{67, {2880, 7800, 600, 600}}}; // designed a little smaller
    return d;
}

} // namespace levels
