// Frog level 9: from beside the frog the path winds down the left of the field
// to row 11, back up through the middle to row 4, east along it, down and back
// west along row 6, then down column 8 and east into the pond, 55 cells. The
// decoys line the border: one group along the top and right edges meets the
// path only at 4 (through 74); the other, down the left edge, along the bottom
// and up the lower right edge, touches nothing.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel9() {
    level::LevelDesign d = frogLevels4To10Window(9);
    // clang-format off
    d.field.rows =
        // 0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .    1    2    3    4   74   73   77   76   72  107   90   89   78   80   99   92   83\n" // 1
        " 98    .    .    .    5    .    .    .    .    .    .    .    .    .    .    .    .   93\n" // 2
        " 85    .    .    7    6    .    .    .    .    .    .    .    .    .    .    .    .  102\n" // 3
        " 75    .    .    8    .    .   29   30   31   32   33   34   35   36   37   38    .   88\n" // 4
        "106    .    .    9    .   27   28    .    .    .    .    .    .    .    .   39    .   82\n" // 5
        " 56    .    .   10    .   26    .    .   47   46   45   44   43   42   41   40    .   79\n" // 6
        " 57    .   12   11    .   25   24    .   48    .    .    .    .    .    .    .    .   91\n" // 7
        " 58    .   13    .    .    .   23    .   49    .    .    .    .    .    .    .    .    .\n" // 8
        " 59    .   14    .    .    .   22    .   50    .    .    .    .    .    .    .    .   71\n" // 9
        " 60    .   15    .    .    .   21    .   51    .    .    .    .    .    .    .    .   87\n" // 10
        " 61    .   16   17   18   19   20    .   52   53   54   55    .    .    .    .    .   96\n" // 11
        " 62    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .   97\n" // 12
        " 63   64   65   66   67   68   69   70  103   84   86  101  100   95   94  104   81  105\n" // 13
        ;
    // clang-format on
    d.pathLength = 55;
    d.cellDepartures = {{67, {2880, 7800, 600, 600}}}; // designed a little smaller
    return d;
}

} // namespace levels
