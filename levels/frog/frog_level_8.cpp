// Frog level 8: the longest path, 75 cells. From below the frog it runs round
// the whole field (down the left edge, along the bottom, up the right edge,
// back along the top row), turns down at column 4 and zigzags to row 11, then
// runs east along it into the pond. Branches leave it at 38, 51, 57 and 72; a
// pair of decoys right of the frog touches nothing. A drop on the last path
// cell while painting, with exactly the path green, takes the frog on into
// the pond.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel8() {
    level::LevelDesign d = frogLevels4To10Window(8);
    // clang-format off
    d.field.rows =
        // 0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .   98   85    .   54   53   52   51   50   49   48   47   46   45   44   43   42   41\n" // 1
        "  1    .    .    .   55    .    .   77    .    .    .    .    .    .    .    .    .   40\n" // 2
        "  2    .    .    .   56    .   76    .    .    .    .   79    .    .    .   91    .   39\n" // 3
        "  3    .    .   58   57  103  104   81  105   97   96   87    .    .    .   88  102   38\n" // 4
        "  4    .    .   59    .   94    .    .    .    .    .    .    .    .    .   82    .   37\n" // 5
        "  5    .    .   60    .   95    .    .    .   89   78   80   99   92   83   93    .   36\n" // 6
        "  6    .   62   61    .  100  101    .    .    .    .    .    .    .    .    .    .   35\n" // 7
        "  7    .   63    .    .    .   86    .  106    .    .    .    .    .    .    .    .   34\n" // 8
        "  8    .   64    .    .    .   84    .   90    .    .    .    .    .    .    .    .   33\n" // 9
        "  9    .   65    .    .    .    .    .  107    .    .    .    .    .    .    .    .   32\n" // 10
        " 10    .   66   67   68   69   70   71   72   73   74   75    .    .    .    .    .   31\n" // 11
        " 11    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .   30\n" // 12
        " 12   13   14   15   16   17   18   19   20   21   22   23   24   25   26   27   28   29\n" // 13
        ;
    // clang-format on
    d.pathLength = 75;
    d.cellDepartures = {{67, {2280, 6600, 600, 600}}}; // designed a little smaller
    d.lastCellFinishes = true;
    return d;
}

} // namespace levels
