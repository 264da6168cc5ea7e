// Frog level 11, the second level with two paths. Path A (1..55) winds from
// beside the frog down and up the left part of the field, along the top row to
// the right edge, back west along row 3 and down column 8 into the pond. Path
// B starts below the frog with its own cells (56..97) round the lower left,
// along the bottom row and up the right edge, turns west along row 5 and steps
// from the junction 97 up onto 39, following path A's last 17 cells (39..55).
// Four short decoy branches hang off 15, 52, 96 and 69.

#include "levels/frog/frog_levels.h"

namespace levels {

level::LevelDesign frogLevel11() {
    // The two-path window as frog level 10 lays it out, with this level's field.
    level::LevelDesign d = frogLevel10();
    d.level = 11;
    d.captionPart = QStringLiteral("VIANDOLI: Rana11  (2 viandoli possibili)");
    d.levelButtons = level::frogLevel(11, 11).levelButtons; // "1" .. "10"
    // clang-format off
    d.field.rows =
        // 0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17
        "  .    1    2    3    4    .   22   23   24   25   26   27   28   29   30   31   32   33\n" // 1
        " 56    .    .    .    5    .   21    .    .    .    .    .    .    .    .    .    .   34\n" // 2
        " 57    .    .    7    6    .   20    .   44   43   42   41   40   39   38   37   36   35\n" // 3
        " 58    .    .    8    .    .   19    .   45    .    .    .    .   97    .    .    .    .\n" // 4
        " 59    .    .    9    .    .   18    .   46    .  106  105  104   96   95   94   93    .\n" // 5
        " 60    .    .   10    .    .   17    .   47    .    .    .    .    .    .    .   92    .\n" // 6
        " 61   62    .   11    .    .   16    .   48    .    .    .    .    .    .    .   91    .\n" // 7
        "  .   63    .   12   13   14   15    .   49    .    .    .    .    .    .    .   90   89\n" // 8
        "  .   64    .    .    .    .  101    .   50    .    .    .    .    .    .    .    .   88\n" // 9
        "  .   65   66   67    .    .  102    .   51    .    .    .    .    .    .    .    .   87\n" // 10
        "  .    .    .   68    .    .    .  103   52   53   54   55    .    .    .    .    .   86\n" // 11
        "100   99   98   69   70   71    .    .    .    .    .    .    .    .    .    .    .   85\n" // 12
        "107    .    .    .    .   72   73   74   75   76   77   78   79   80   81   82   83   84\n" // 13
        ;
    // clang-format on
    d.cellDepartures = {{67, {2280, 6000, 600, 600}}}; // designed a little smaller
    d.pathLength = 55;                                 // path A
    // Path B: its own cells 56..97, then, from the junction 97, the stretch
    // 39..55 that it shares with path A. Its check counts the green cells of
    // the whole field in stagno1, and its walk over the shared stretch prints
    // the number of each step on the window.
    level::TwoPaths& two = *d.twoPaths;
    two.ownFirst = 56;
    two.ownCount = 42;
    two.sharedFirst = 39;
    two.sharedCount = 17;
    two.junction = 97;
    two.fieldCountInStagno1 = true;
    two.walkPrintsItsSteps = true;
    // Where this window stands apart from frog level 10: the choice controls in
    // the upper right, the buttons elsewhere, and a wide random-tour button
    // whose right part lies on the pond.
    two.choiceHeading = {6000, 1440, 2055, 255}; // "SCEGLI IL VIANDOLO"
    two.choiceA = {8280, 1395, 375, 375};
    two.choiceB = {9000, 1395, 375, 375};
    d.clear = {6720, 3840, 2295, 375};
    d.menu = {3000, 6240, 855, 375};
    d.tour = {5040, 7320, 2415, 375};
    return d;
}

} // namespace levels
