// Frog level 2: from beside the frog the path dips down and climbs back to the
// top row, runs east to 19, turns down and back west through the middle, then
// down beside the pond and east into it along row 11. Branches leave it at 6, 9
// and 19; a false road along the left and bottom edges and a loose run down the
// right edge touch it nowhere.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel2() {
    level::LevelDesign d = frogLevels2And3Window(2);
    d.field.rows =
        // 0   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .   1    2    3    .    .   12   13   14   15   16   17   18   19   96   97   99   89\n" // 1
        " 44   .    .    4    .    .   11    .    .    .    .    .    .   20    .    .    .   83\n" // 2
        " 45   .    .    5    .    .   10    .    .    .    .   91    .   21    .    .   81   82\n" // 3
        " 46   .    .    6    7    8    9   87   88   90   42   92    .   22   23   24    .    .\n" // 4
        " 47   .    .   64    .    .    .    .    .    .    .    .    .    .    .   25    .   79\n" // 5
        " 48   .    .   65    .    .    .    .   33   32   31   30   29   28   27   26    .   80\n" // 6
        " 49   .  102   66   67   68   69    .   34    .    .    .    .    .    .    .    .   78\n" // 7
        " 50   .  103    .    .    .   70    .   35    .    .    .    .    .    .    .    .   77\n" // 8
        " 51   .  104    .    .    .   71    .   36    .    .    .    .    .    .    .    .   76\n" // 9
        " 52   .  105    .    .    .   72    .   37    .    .    .    .    .    .    .    .   75\n" // 10
        " 53   .  106  107   85    .   73    .   38   39   40   41    .    .    .    .    .   74\n" // 11
        " 54   .    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .   94\n" // 12
        " 55  56   57   58   59   60   61   62   63   93    .   86   98   84   43  101  100   95\n"; // 13
    d.pathLength = 41;
    d.cellDepartures = {{67, {2880, 4200, 600, 600}}}; // designed a little smaller
    return d;
}

} // namespace levels
