// Frog level 1: the path runs clockwise round the field from beside the frog
// into the pond. Three branches leave it (at 6, 9 and 19) and a false road runs
// along the left and bottom edges without touching it.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel1() {
    level::LevelDesign d = level::frogLevel(1, 1);
    d.field.rows =
        // 0   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .   1    2    3    .    .   89   90   91    .   16   17   18   19   20   21   22   23\n" // 1
        " 44   .    .    4    .    .   88    .   92    .   15    .    .   96    .    .    .   24\n" // 2
        " 45   .    .    5    .    .   87    .    .    .   14    .    .   97    .  101    .   25\n" // 3
        " 46   .    .    6    7    8    9   10   11   12   13    .    .   98   99  100    .   26\n" // 4
        " 47   .    .   64    .    .    .    .    .    .    .    .    .    .    .    .    .   27\n" // 5
        " 48   .    .   65    .    .    .    .   78   79   80   81   82   83   84   85    .   28\n" // 6
        " 49   .  102   66   67   68   69    .   77    .    .    .    .    .    .   86    .   29\n" // 7
        " 50   .  103    .    .    .   70    .   76    .    .    .    .    .    .    .    .   30\n" // 8
        " 51   .  104    .    .    .   71    .   75    .    .    .    .    .    .    .    .   31\n" // 9
        " 52   .  105    .    .    .   72   73   74    .    .    .    .    .    .    .    .   32\n" // 10
        " 53   .  106  107    .    .    .    .    .   95    .   43    .    .    .    .    .   33\n" // 11
        " 54   .    .    .    .    .    .    .    .   94    .   42    .    .    .    .    .   34\n" // 12
        " 55  56   57   58   59   60   61   62   63   93    .   41   40   39   38   37   36   35\n"; // 13
    d.cellDepartures = {{67, {2880, 4200, 600, 600}}}; // designed a little smaller
    d.pathLength = 43;
    return d;
}

} // namespace levels
