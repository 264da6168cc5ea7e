// Frog level 10, the first level with two paths. Path A (1..55) winds through
// the middle of the field; path B starts below the frog with its own cells
// (56..93) round the outer edge, steps from the junction 93 onto 39 and follows
// path A's last 17 cells (39..55) into the pond. A dead-end branch (94..107)
// leaves path A at 4 along the top row.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel10() {
    level::LevelDesign d = frogLevels4To10Window(10);
    d.captionPart = QStringLiteral("VIANDOLI: Rana10  (2 viandoli possibili)");
    // clang-format off
    d.field.rows =
        // 0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .    1    2    3    4   94   95   96   97   98   99  100  101  102  103  104  105  106\n" // 1
        " 56    .    .    .    5    .    .    .    .    .    .    .    .    .    .    .    .  107\n" // 2
        " 57    .    .    7    6    .    .    .    .    .    .    .    .    .    .    .    .    .\n" // 3
        " 58    .    .    8    .    .   29   30   31   32   33   34   35   36   37   38    .    .\n" // 4
        " 59    .    .    9    .   27   28    .    .    .    .    .    .    .    .   39   93   92\n" // 5
        " 60    .    .   10    .   26    .    .   47   46   45   44   43   42   41   40    .   91\n" // 6
        " 61    .   12   11    .   25   24    .   48    .    .    .    .    .    .    .    .   90\n" // 7
        " 62    .   13    .    .    .   23    .   49    .    .    .    .    .    .    .    .   89\n" // 8
        " 63    .   14    .    .    .   22    .   50    .    .    .    .    .    .    .    .   88\n" // 9
        " 64    .   15    .    .    .   21    .   51    .    .    .    .    .    .    .    .   87\n" // 10
        " 65    .   16   17   18   19   20    .   52   53   54   55    .    .    .    .    .   86\n" // 11
        " 66    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .   85\n" // 12
        " 67   68   69   70   71   72   73   74   75   76   77   78   79   80   81   82   83   84\n" // 13
        ;
    // clang-format on
    d.cellDepartures = {{67, {480, 7800, 600, 600}}}; // designed a little smaller
    d.pathLength = 55;                                // path A
    // Path B: its own cells 56..93, then, from the junction 93, the stretch
    // 39..55 that it shares with path A.
    level::TwoPaths two;
    two.ownFirst = 56;
    two.ownCount = 38;
    two.sharedFirst = 39;
    two.sharedCount = 17;
    two.junction = 93;
    two.choiceHeading = {3960, 1560, 2055, 255}; // "SCEGLI IL VIANDOLO"
    two.choiceA = {6240, 1520, 375, 375};
    two.choiceB = {6960, 1520, 375, 375};
    d.twoPaths = two;
    d.stacking = "Label125 Label124 Label123 Image3 Label122 Label121 Label120..113 Label112 "
                 "Label111 Label110 Label109 Image2 Label108 Label107..44 Label34..1 Label41..35 "
                 "Label42 Label43 Image1";
    return d;
}

} // namespace levels
