// Bunny levels 7, 8 and 9, the pear (7 and 8) and the apple (9): the decoy
// fruits, drops on cells where these fields put them, the window the three
// share and where it stands apart from bunny level 1's, the strips of cells
// that other controls cover, and each field held against its design.

#include "game.h"
#include "levels/levels.h"

#include <QtTest>
#include <map>
#include <set>

using level::kBlank;
using level::kPath;
using level::LevelWindow;
using namespace testing;

namespace {

constexpr TwipPoint kBackground{2940, 4380}; // an empty square in all three fields

int pathLength(int level) { return level == 18 ? 41 : level == 19 ? 43 : 46; }

// What each level's design lists of its field: where the path ends and turns,
// the dead ends, and the decoy branches by the path cell they meet, their
// cells given from the path outward.
struct FieldLists {
    Square lastPathCell;
    std::set<int> turns;
    std::set<int> deadEnds;
    std::map<int, std::vector<int>> branches;
};

FieldLists listsOf(int level) {
    switch (level) {
    case 18:
        return {{0, 9},
                {3, 5, 11, 12, 13, 15, 16, 18, 20, 28, 30, 38},
                {41, 44, 46, 60, 64, 66, 77, 82, 83, 85, 94, 107},
                {{1, {97, 59, 103, 84, 88, 100, 53, 83}},
                 {3, {105, 79, 93, 75, 63, 47,  48,  61,  49, 99, 96, 107, 72, 76, 70,
                      69,  68, 81, 56, 55, 106, 102, 104, 92, 57, 58, 91,  67, 66, 85}},
                 {5, {80, 78, 89, 94, 90, 101, 73, 98, 82}},
                 {8, {77}},
                 {11, {71, 62, 60}},
                 {28, {42, 74, 52, 51, 50, 86, 87, 95, 46}},
                 {31, {54, 65, 64}},
                 {34, {45, 43, 44}}}};
    case 19:
        return {{0, 9},
                {3, 8, 17, 19, 22, 24, 25, 28, 31, 34, 36, 40},
                {43, 44, 46, 62, 64, 66, 74, 77, 80, 82, 83, 85, 87, 94, 107},
                {{1, {97, 59, 103, 84, 88, 100, 53, 83}},
                 {3, {105, 79, 93, 75, 72, 76, 70, 69, 68, 81, 56, 55, 106, 102, 104,
                      92,  57, 58, 85, 91, 67, 66, 63, 47, 48, 61, 49, 99,  96,  107}},
                 {5, {90, 101, 95, 87, 77}},
                 {6, {78, 89, 94}},
                 {8, {73, 98, 82}},
                 {22, {80}},
                 {25, {46}},
                 {30, {74}},
                 {35, {52, 51, 60, 50, 54, 65, 64, 86, 62}},
                 {36, {45, 71, 44}}}};
    default:
        return {{0, 12},
                {3, 8, 17, 19, 22, 24, 25, 28, 31, 34, 36, 43},
                {46, 49, 62, 64, 66, 74, 77, 80, 82, 85, 87, 92, 94, 96, 99},
                {{1, {97, 59, 103, 84, 88,  100, 53,  83, 72, 76,  70, 69,
                      68, 81, 56,  55, 106, 102, 104, 92, 57, 107, 96}},
                 {3, {105, 79, 93, 75, 63, 47, 48, 61, 49}},
                 {5, {90, 101, 95, 87, 77}},
                 {6, {78, 89, 94}},
                 {8, {73, 98, 82}},
                 {22, {80}},
                 {25, {99}},
                 {30, {74}},
                 {35, {52, 51, 60, 50, 54, 65, 64, 86, 62}},
                 {36, {58, 71, 85}},
                 {40, {91, 67, 66}}}};
    }
}

} // namespace

class BunnyLevels7To9Test : public GameTest {
    Q_OBJECT

private:
    static void eachLevel() {
        QTest::addColumn<int>("level");
        for (int k : {18, 19, 20}) QTest::newRow(qPrintable(level::windowName(k))) << k;
    }

private slots:

    // Before the drop on a fruit the path is green and the bunny stands on
    // Label5, so a check would put it in the goal.
    void the_decoy_fruits_send_the_bunny_home_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("fruit");
        for (int k : {18, 19, 20})
            for (const char* fruit : {"Image1", "Image4", k == 20 ? "Image5" : "Image6"})
                QTest::newRow(qPrintable(level::windowName(k) + ' ' + fruit)) << k << fruit;
    }
    void the_decoy_fruits_send_the_bunny_home() {
        QFETCH(int, level);
        QFETCH(QString, fruit);
        LevelWindow& w = game->open(level);
        const int n = pathLength(level);
        game->clickCells(w, labels(1, n));
        game->dropAt(w, uncoveredPoint(w.Label(5)));
        game->dropAt(w, uncoveredPoint(*w.find(fruit)));
        QCOMPARE(placeOf(w), kBunnyHome);
        QVERIFY(w.Image(2).visible());
        QCOMPARE(w.partenza, 2.f); // no fresh start
        QCOMPARE(w.labella, 4.f);
        compareGreen(w, setOf(labels(1, n)));

        // Home again, so the next pick-up repaints nothing, erasing or not.
        game->mouse.press(w, uncoveredPoint(w.Image(2)), Qt::RightButton);
        QCOMPARE(w.partenza, 3.f);
        QCOMPARE(w.Label(5).backColor(), kPath);
        game->mouse.release(w, kBackground, Qt::RightButton);
        QCOMPARE(placeOf(w), kBunnyHome);
        QCOMPARE(w.partenza, 0.f); // the background, unlike a fruit, is a fresh start
    }

    // A drop on a cell records it, and the next pick-up away from home gives it
    // the paint mode's colour; cells on the top row or in column 17 are no exception.
    void cell_drops_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cell");
        QTest::addColumn<Place>("place");
        QTest::newRow("Form18 Label1") << 18 << 1 << kBunnyOnLabel1;
        QTest::newRow("Form18 Label67, designed smaller") << 18 << 67 << Place{6680, 840};
        QTest::newRow("Form18 Label28, top row") << 18 << 28 << Place{80, 3240};
        QTest::newRow("Form19 Label63") << 19 << 63 << Place{5480, 8640};
        QTest::newRow("Form19 Label98, top row") << 19 << 98 << Place{80, 10440};
        QTest::newRow("Form20 Label8, top row") << 20 << 8 << Place{80, 9240};
        QTest::newRow("Form20 Label99") << 20 << 99 << Place{2480, 4440};
        QTest::newRow("Form20 Label75") << 20 << 75 << Place{5480, 9240};
        QTest::newRow("Form20 Label67, designed smaller") << 20 << 67 << Place{4880, 840};
        QTest::newRow("Form20 Label46, the last path cell") << 20 << 46 << Place{6680, 240};
    }
    void cell_drops() {
        QFETCH(int, level);
        QFETCH(int, cell);
        QFETCH(Place, place);
        LevelWindow& w = game->open(level);
        game->dropAt(w, uncoveredPoint(w.Label(cell)));
        QCOMPARE(placeOf(w), place);
        QVERIFY(w.Image(2).visible());
        QCOMPARE(w.labella, float(cell - 1));
        compareGreen(w, {cell}); // painted by the drag, not by the drop
        game->mouse.press(w, uncoveredPoint(w.Image(2)), Qt::RightButton);
        QCOMPARE(w.Label(cell).backColor(), kBlank);
        game->mouse.release(w, kBackground, Qt::RightButton);
    }

    void the_window_as_designed_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        const QString pear = QStringLiteral("AIUTA IL CONIGLIETTO A RAGGIUNGERE LA PERA");
        QTest::newRow("Form18") << 18 << "VIANDOLI: Coniglietto7" << pear;
        QTest::newRow("Form19") << 19 << "VIANDOLI: Coniglietto8" << pear;
        QTest::newRow("Form20") << 20 << "VIANDOLI: Coniglietto9"
                                << "AIUTA IL CONIGLIETTO A RAGGIUNGERE LA MELA";
    }
    void the_window_as_designed() {
        QFETCH(int, level);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        LevelWindow& w = game->open(level);
        QVERIFY(w.caption().contains(caption));
        QCOMPARE(w.Label(108).caption(), title);

        const QStringList expected = QStringList{"Image2", "Image6", "Image5", "Image4", "Image3"} +
                                     labelNames(122, 108) + labelNames(107, 44) +
                                     labelNames(34, 1) + labelNames(41, 35) + labelNames(42, 43) +
                                     QStringList{"Image1"};
        QCOMPARE(stackingOrder(w), expected); // as in bunny level 1

        const Picture apple = level == 20
                                  ? Picture{6, {120, 6840, 1815, 765}, assets::Art::StillApple}
                                  : Picture{6, {120, 6840, 855, 765}, assets::Art::Apple};
        comparePictures(w, {{2, {10800, 3120, 945, 1500}, assets::Art::Bunny},
                            {1, {240, 480, 1695, 1200}, assets::Art::Carrots},
                            {4, {240, 2280, 1695, 1200}, assets::Art::WideStrawberries},
                            {5, {240, 4680, 1695, 1095}, assets::Art::Pear},
                            apple});
        QCOMPARE(w.Image(3).rect(), (forms::TwipRect{2760, 2040, 360, 360}));
        QVERIFY(!w.Image(3).visible());
        QCOMPARE(w.Label(108).rect(), (forms::TwipRect{0, 0, 11895, 615}));
        compareBunnyHeadingAndButtons(w);
        // The other ten bunny levels, ascending, in two rows of five.
        QStringList captions;
        for (int k : without(labels(1, 11), {level - 11})) captions << QString::number(k);
        compareBunnyLevelButtons(w, captions);
        compareLoadedCells(w);

        // Where a cell and another control overlap, and by how much (twips squared).
        std::map<QString, int> designed{{"Image2 Label1", 255 * 540},
                                        {"Image4 Label64", 615 * 15},
                                        {"Image4 Label65", 615 * 15},
                                        {"Image4 Label54", 495 * 15},
                                        {"Label109 Label3", 135 * 255}};
        if (level != 18) designed["Image3 Label51"] = 360 * 120;
        if (level != 20) designed["Label122 Label72"] = 15 * 375;
        QCOMPARE(cellOverlaps(w), designed);
        QCOMPARE(overlapArea(w.Label(121).rect(), w.Label(112).rect()), 855 * 15);
        QCOMPARE(overlapArea(w.Label(108).rect(), w.Image(1).rect()), 1695 * 135);
    }

    // A control that lies over a strip of a cell takes the drag-over and the
    // drop there; past the strip the cell paints and takes the drop.
    void strips_of_cells_under_other_controls_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cell");
        QTest::addColumn<TwipPoint>("strip");
        QTest::addColumn<TwipPoint>("beyond");
        QTest::addColumn<float>("partenza"); // after the drop on the strip
        for (int k : {18, 19, 20}) {
            const QString form = level::windowName(k) + ' ';
            QTest::newRow(qPrintable(form + "heading over Label3"))
                << k << 3 << TwipPoint{9300, 4350} << TwipPoint{9300, 4650} << 0.f;
            QTest::newRow(qPrintable(form + "strawberries over Label64"))
                << k << 64 << TwipPoint{540, 2280} << TwipPoint{540, 2235} << 1.f;
        }
        for (int k : {18, 19})
            QTest::newRow(qPrintable(level::windowName(k) + " tour button over Label72"))
                << k << 72 << TwipPoint{9240, 7380} << TwipPoint{9300, 7380} << 0.f;
    }
    void strips_of_cells_under_other_controls() {
        QFETCH(int, level);
        QFETCH(int, cell);
        QFETCH(TwipPoint, strip);
        QFETCH(TwipPoint, beyond);
        QFETCH(float, partenza);
        LevelWindow& w = game->open(level);
        game->dropAt(w, strip);
        QCOMPARE(w.Label(cell).backColor(), kBlank);
        QCOMPARE(placeOf(w), kBunnyHome);
        QCOMPARE(w.partenza, partenza);

        game->dragCharacter(w, {strip, beyond});
        QCOMPARE(w.Label(cell).backColor(), kPath);
        QCOMPARE(placeOf(w), (Place{w.Label(cell).top() - 1000, w.Label(cell).left()}));
        QCOMPARE(w.labella, float(cell - 1));
    }

    void the_field_data() { eachLevel(); }
    void the_field() {
        QFETCH(int, level);
        const level::LevelDesign& d = *levels::design(level);
        const FieldLists lists = listsOf(level);
        const int n = pathLength(level);
        QCOMPARE(d.pathLength, n);
        const FieldMap f = fieldOfCells(d);
        compareCellsOnTheGrid(f); // every cell on the grid
        if (QTest::currentTestFailed()) return;
        QCOMPARE(f.squares.at(1), (Square{17, 6}));
        QCOMPARE(f.squares.at(n), lists.lastPathCell);

        // The path: each cell beside the next, no short cut, turning where designed.
        compareNoShortCut(f, labels(1, n));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(pathTurns(f, n), lists.turns);
        QCOMPARE(f.neighbours.at(1), (std::set<int>{2, 97}));
        QCOMPARE(f.neighbours.at(n), (std::set<int>{n - 1}));

        // A tree: 106 neighbour pairs; its dead ends as designed.
        QCOMPARE(neighbourPairs(f), 106);
        QCOMPARE(setOf(cellsByNeighbourCount(f)[1]), lists.deadEnds);

        // The decoys fall into branches, each meeting the path at one cell, the
        // first cell of each beside it.
        std::map<int, std::set<int>> branches; // the path cell met -> the branch's cells
        for (const auto& [branch, meets] : decoyGroups(f, n)) {
            QCOMPARE(int(meets.size()), 1);
            branches[*meets.begin()] = branch;
        }
        std::map<int, std::set<int>> designed;
        for (const auto& [meets, cells] : lists.branches) {
            designed[meets] = setOf(cells);
            QVERIFY(f.adjacent(meets, cells.front()));
        }
        QCOMPARE(branches, designed);
    }
};

QTEST_MAIN(BunnyLevels7To9Test)
#include "test_bunny_levels_7_to_9.moc"
