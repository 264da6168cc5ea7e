// Frog level 7: down the left edge from beside the frog, down to the bottom
// row, then up in zigzags through the left half to the top row, along it, down
// column 15, back along the middle row and down beside the pond into it. Side
// branches leave the path at 11, 14, 17, 29, 41 and 44 (that one runs down
// the right edge and back along the bottom row); a loose piece lies beside the
// frog on the top row and one cell stands on its own.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel7() {
    level::LevelDesign d = frogLevels4To10Window(7);
    d.field.rows =
        // 0   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .  98   85   72   68    .   32   33   34   35   36   37   38   39   40   41   91   71\n" // 1
        "  1   .    .   69    .    .   31    .    .    .    .    .    .    .    .   42    .   82\n" // 2
        "  2   .    .    .   90    .   30    .    .    .    .   79   88    .    .   43    .    .\n" // 3
        "  3   .    .  107    .   28   29   81   73   97   96   87    .    .    .   44   70   93\n" // 4
        "  4   .    .   64    .   27    .    .    .    .    .    .    .    .    .   45    .   83\n" // 5
        "  5   .    .   67    .   26    .    .   53   52   51   50   49   48   47   46    .   92\n" // 6
        "  6   .  106   66    .   25   24    .   54    .    .    .    .    .    .    .    .   65\n" // 7
        "  7   .  102    .    .    .   23    .   55    .    .    .    .    .    .    .    .   80\n" // 8
        "  8   .   99    .    .    .   22    .   56    .    .    .    .    .    .    .    .   78\n" // 9
        "  9  10   11    .    .   20   21    .   57    .    .    .    .    .    .    .    .   89\n" // 10
        "  .   .   12    .    .   19    .    .   58   59   60   61    .    .    .    .    .   77\n" // 11
        "105   .   13    .    .   18    .    .    .    .    .    .    .    .    .    .    .   76\n" // 12
        "104 103   14   15   16   17   63   62    .    .   84   86  101  100   95   94   74   75\n"; // 13
    d.pathLength = 61;
    d.cellDepartures = {{67, {2280, 3600, 600, 600}}}; // designed a little smaller
    return d;
}

} // namespace levels
