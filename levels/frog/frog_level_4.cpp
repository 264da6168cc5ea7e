// Frog level 4: the path starts below the frog, not beside it: down the left
// edge, along the bottom, up through the middle, across the upper part, down
// beside the pond, under it and up into it. Branches leave it at 17, 27 (two),
// 35 and 40; a false start to the right of the frog touches it nowhere.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel4() {
    level::LevelDesign d = frogLevels4To10Window(4);
    d.field.rows =
        // 0   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .  98   85   72   68    .   60   92   91   71   70    .    .   63   96   97   99   89\n" // 1
        "  1   .    .   69    .    .   88    .    .    .    .    .    .   73    .    .    .   83\n" // 2
        "  2   .    .   90    .    .   93    .    .    .    .   33   34   35    .    .   81   82\n" // 3
        "  3   .    .  107    .   87   27   28   29   30   31   32    .   36   37   38    .    .\n" // 4
        "  4   .    .   64  106    .   26    .    .    .    .    .    .    .    .   39    .   79\n" // 5
        "  5   .    .   67    .    .   25    .   47   46   45   44   43   42   41   40   65   80\n" // 6
        "  6   .  102   66    .    .   24    .   48    .    .    .    .    .    .    .    .   78\n" // 7
        "  7   .  103    .    .    .   23    .   49    .    .    .    .    .    .    .    .   77\n" // 8
        "  8   .  104    .    .    .   22    .   50    .    .    .    .    .    .    .    .   76\n" // 9
        "  9   .  105    .    .    .   21    .   51    .    .    .    .    .    .    .    .   75\n" // 10
        " 10   .    .    .    .   19   20    .   52   53    .   59    .    .    .    .    .   74\n" // 11
        " 11   .    .    .    .   18    .    .    .   54    .   58    .    .    .    .    .   94\n" // 12
        " 12  13   14   15   16   17   61   62    .   55   56   57    .   84   86  101  100   95\n"; // 13
    d.pathLength = 59;
    d.cellDepartures = {{67, {2280, 3600, 600, 600}}}; // designed a little smaller
    return d;
}

} // namespace levels
