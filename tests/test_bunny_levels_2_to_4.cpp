// Bunny levels 2, 3 and 4: each window as designed, and each level's field
// held against its design (the path's turns, forks and dead ends, the decoy
// groups and the chains its design lists).

#include "assets/art.h"
#include "game.h"
#include "level/bunny_level_window.h"
#include "levels/levels.h"

#include <QtTest>
#include <map>
#include <set>

using level::LevelWindow;
using namespace testing;

namespace {

// Bunny level 4 (level 15) has a 42-cell path and levels 13 and 14 have 44; the_field uses this
// count as the design's length, as the label of the last path cell and as the bound between path
// and decoy labels.
int pathLength(int level) { return level == 15 ? 42 : 44; }

using Overlaps = std::map<QString, int>;
using Groups = std::map<std::set<int>, std::set<int>>;

} // namespace

// These declarations let QTest::addColumn and QFETCH carry these types as row data; without them
// the std::set<int>, Overlaps, Groups and assets::Art columns would not compile.
Q_DECLARE_METATYPE(std::set<int>)
Q_DECLARE_METATYPE(Overlaps)
Q_DECLARE_METATYPE(Groups)
Q_DECLARE_METATYPE(assets::Art)

class BunnyLevels2To4Test : public GameTest {
    Q_OBJECT

private slots:

    // One row per level: the level, a substring its caption must contain, the carrots picture it
    // shows, and every cell overlap with its area in twips squared.
    void the_window_as_designed_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<assets::Art>("carrots");
        QTest::addColumn<Overlaps>("overlaps"); // cell and other control: twips squared
        // The bunny image covers 255 by 540 twips of Label1 in all three levels, so each row gets
        // that entry from here.
        const Overlaps common{{"Image2 Label1", 255 * 540}};
        // std::map::insert keeps existing keys, so a row that listed "Image2 Label1" itself would
        // keep its own area rather than the common one.
        auto with = [&](Overlaps more) {
            more.insert(common.begin(), common.end());
            return more;
        };
        QTest::newRow("Form13") << 13 << "VIANDOLI: Coniglietto2" << assets::Art::Carrots
                                << with({{"Image3 Label41", 135 * 15},
                                         {"Image5 Label28", 495 * 495},
                                         {"Image5 Label29", 495 * 615},
                                         {"Label121 Label19", 255 * 15},
                                         {"Label121 Label20", 615 * 15},
                                         {"Label121 Label21", 15 * 15}});
        QTest::newRow("Form14") << 14 << "VIANDOLI: Coniglietto3" << assets::Art::Carrots
                                << with({{"Image3 Label41", 135 * 15},
                                         {"Image5 Label81", 495 * 615},
                                         {"Label121 Label71", 15 * 15},
                                         {"Label121 Label72", 615 * 15},
                                         {"Label121 Label75", 255 * 15}});
        // Only bunny level 4 shows CarrotsBunch, and only there does the heading (Label109) cover
        // part of a cell, Label7.
        QTest::newRow("Form15") << 15 << "VIANDOLI: Coniglietto4" << assets::Art::CarrotsBunch
                                << with({{"Image3 Label39", 135 * 15},
                                         {"Image5 Label27", 495 * 615},
                                         {"Image5 Label28", 495 * 15},
                                         {"Label109 Label7", 15 * 255},
                                         {"Label121 Label71", 15 * 15},
                                         {"Label121 Label72", 615 * 15},
                                         {"Label121 Label75", 255 * 15}});
    }
    void the_window_as_designed() {
        QFETCH(int, level);
        QFETCH(QString, caption);
        QFETCH(assets::Art, carrots);
        QFETCH(Overlaps, overlaps);
        // Bunny level 1 (level 12) is the reference: all three windows must stack their controls
        // in exactly its order, so its list is taken before the tested level opens.
        const QStringList first = stackingOrder(game->open(12)); // bunny level 1's controls
        LevelWindow& w = game->open(level);
        QVERIFY(dynamic_cast<level::BunnyLevelWindow*>(&w));
        QCOMPARE(stackingOrder(w), first);
        QVERIFY(w.caption().contains(caption));
        QCOMPARE(w.Label(108).caption(),
                 QStringLiteral("AIUTA IL CONIGLIETTO A RAGGIUNGERE LE CAROTE"));

        // Pictures are compared by address, so each image must show the very object
        // assets::picture returns, not a copy.
        QCOMPARE(w.Image(1).picture(), &assets::picture(carrots));
        QCOMPARE(w.Image(1).rect(), (forms::TwipRect{240, 480, 1695, 1200}));
        QCOMPARE(w.Image(4).picture(), &assets::picture(assets::Art::Strawberries));
        QCOMPARE(w.Image(5).picture(), &assets::picture(assets::Art::Pear));
        QCOMPARE(w.Image(6).picture(), &assets::picture(assets::Art::Apple));
        // The four fruit images must stretch their pictures to their rects.
        for (int image : {1, 4, 5, 6}) QVERIFY(w.Image(image).stretch());
        // Label67 lies lower here (top 7680) than in bunny levels 10 and 11 (top 5880).
        QCOMPARE(w.Label(67).rect(), (forms::TwipRect{840, 7680, 615, 615}));

        // The other ten bunny levels, ascending: the caption k opens level k + 11.
        const int own = level - 11;
        // i counts the button slots and advances only for captions actually written, so the own
        // level leaves no gap: for level 14 (own 3), k = 1 and 2 fill slots 0 and 1, k = 3 is
        // skipped, and k = 4 fills slot 2 and opens level 15.
        int i = 0;
        for (int k = 1; k <= 11; ++k) {
            if (k == own) continue;
            const int label = LevelWindow::kLevelButtonLabels[i];
            QCOMPARE(w.Label(label).caption(), QString::number(k));
            QCOMPARE(w.levelDesign().levelButtons[i++].level, k + 11);
        }

        // cellOverlaps gives each overlap that involves a cell, keyed as upper control then lower,
        // and must match the row exactly, with no extra or missing pairs.
        QCOMPARE(cellOverlaps(w), overlaps);
        // The heading lies over the bottom 135 twips of the carrots across their full 1695-twip
        // width.
        QCOMPARE(overlapArea(w.Label(108).rect(), w.Image(1).rect()), 1695 * 135);
    }

    // Per level: the path cells where it turns, cells with three neighbours, cells with one, and
    // each connected decoy group mapped to the path cells it touches.
    void the_field_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<std::set<int>>("corners"); // where the path turns
        QTest::addColumn<std::set<int>>("forks");
        QTest::addColumn<std::set<int>>("deadEnds");
        QTest::addColumn<Groups>("groups"); // decoy groups and the path cells they meet
        // Bunny level 2: eight side branches; the network above is entered at Label84.
        const std::set<int> network{46, 47, 48, 49, 50, 51, 52, 53, 54, 55,  56, 57,
                                    58, 59, 60, 73, 74, 77, 78, 82, 83, 84,  86, 87,
                                    88, 89, 90, 92, 94, 95, 97, 98, 99, 100, 101};
        // Bunny levels 2 and 3 share the same network of 35 decoys, entered from the path only at
        // Label2, so the same set is the key in both rows.
        QTest::newRow("Form13") << 13
                                << std::set<int>{2, 4, 5, 7, 10, 12, 23, 26, 27, 29, 32, 38, 40, 41}
                                << std::set<int>{2, 4, 10, 12, 23, 27, 32, 34, 55, 84, 90}
                                << std::set<int>{1, 44, 65, 66, 81, 85, 89, 98, 103, 104, 106}
                                << Groups{{network, {2}},
                                          {{45, 104}, {4}},
                                          {{71, 70, 93, 75, 91, 76, 105, 96, 102, 103}, {10}},
                                          {{69, 72, 106}, {12}},
                                          {{68, 67, 66}, {23}},
                                          {{107, 85}, {27}},
                                          {{80, 79, 81}, {32}},
                                          {{61, 62, 63, 64, 65}, {34}}};
        // Bunny level 3: five groups; the one in the lower left meets the path twice.
        QTest::newRow("Form14") << 14 << std::set<int>{2,  4,  6,  8,  11, 13, 15, 17, 19,
                                                       21, 23, 26, 27, 29, 32, 38, 40, 41}
                                << std::set<int>{2, 4, 23, 27, 32, 34, 55, 69, 84, 90, 105}
                                << std::set<int>{1, 44, 45, 65, 66, 81, 85, 89, 98}
                                << Groups{{network, {2}},
                                          {{45}, {4}},
                                          {{66, 67, 68, 69, 70, 71, 72, 75, 76, 85, 91, 93, 96, 102,
                                            103, 104, 105, 106, 107},
                                           {23, 27}},
                                          {{80, 79, 81}, {32}},
                                          {{61, 62, 63, 64, 65}, {34}}};
        // Bunny level 4: five groups, each meeting the path at one cell.
        std::set<int> lowest; // all 42 cells of rows 9 to 12
        // The 42 labels are listed by hand, and the_field rechecks them by their squares, so the
        // list and the geometry must agree.
        for (int n : {85, 107, 106, 105, 104, 103, 102, 53, 57, 60, 49, 96, 45,  76,
                      61, 48,  47,  63,  80,  58,  84,  88, 91, 90, 44, 66, 67,  68,
                      69, 70,  71,  72,  75,  93,  79,  62, 46, 81, 95, 74, 101, 43})
            lowest.insert(n);
        QTest::newRow("Form15")
            << 15 << std::set<int>{3, 5, 10, 15, 17, 19, 21, 27, 29, 32, 36, 38, 39}
            << std::set<int>{3, 8, 10, 19, 29, 69, 80, 84, 105}
            << std::set<int>{1, 42, 43, 65, 66, 85, 92, 94, 98}
            << Groups{{lowest, {3}},
                      {{56, 54, 55, 83, 82, 52, 51, 50, 86, 87, 97, 100, 99, 73, 98}, {19}},
                      {{59, 89, 94}, {10}},
                      {{92, 77, 78}, {8}},
                      {{65, 64}, {29}}};
    }
    // Checks run in order and stop early after a failure in the grid or path checks, since later
    // neighbour counts would be meaningless on a broken layout.
    void the_field() {
        QFETCH(int, level);
        QFETCH(std::set<int>, corners);
        QFETCH(std::set<int>, forks);
        QFETCH(std::set<int>, deadEnds);
        QFETCH(Groups, groups);
        const level::LevelDesign& d = *levels::design(level);
        const int n = pathLength(level);
        QCOMPARE(d.pathLength, n);
        QCOMPARE(d.goal, level::Fruit::Carrots);
        const FieldMap f = fieldOfCells(d);
        compareCellsOnTheGrid(f); // every cell on the grid, 615 x 615 but Label67
        if (QTest::currentTestFailed()) return;
        // Every path starts under the bunny at square {17, 6} and ends at {0, 2}, whatever its
        // length.
        QCOMPARE(f.squares.at(1), (Square{17, 6}));
        QCOMPARE(f.squares.at(n), (Square{0, 2}));

        // The path: each cell beside the next, no short cut, turning where designed.
        compareNoShortCut(f, labels(1, n));
        if (QTest::currentTestFailed()) return;
        // pathTurns yields the path cells where the path turns, which must equal the row's corners
        // exactly.
        QCOMPARE(pathTurns(f, n), corners);

        // Keys are neighbour counts; the range check allows no isolated cell and no cell with four
        // neighbours, and operator[] yields an empty list where a count is absent.
        std::map<int, std::vector<int>> byCount = cellsByNeighbourCount(f);
        QVERIFY(byCount.begin()->first >= 1 && byCount.rbegin()->first <= 3);
        QCOMPARE(setOf(byCount[3]), forks);
        QCOMPARE(setOf(byCount[1]), deadEnds);
        // decoyGroups splits the decoys (labels above n) into connected groups, each mapped to the
        // path cells it borders, so a group meeting the path twice, like bunny level 3's, carries
        // two path cells.
        QCOMPARE(decoyGroups(f, n), groups);
        // The row's largest group must be exactly the cells in rows 9 and below, found here from
        // their squares: 42 of them.
        if (level == 15) { // its largest group is the whole of rows 9 to 12
            std::set<int> lowRows;
            for (const auto& [label, square] : f.squares)
                if (square.second >= 9) lowRows.insert(label);
            QCOMPARE(int(lowRows.size()), 42);
            QVERIFY(groups.count(lowRows));
        }
    }

    // Bunny level 2's branch at Label10 and bunny level 3's ring, chain and
    // detour, in the order their designs list them.
    void the_designed_chains_data() {
        // Each row gives a run of cells in order; ring marks a run whose last cell must also touch
        // its first.
        QTest::addColumn<int>("level");
        QTest::addColumn<std::vector<int>>("chain");
        QTest::addColumn<bool>("ring");
        QTest::newRow("Form13 branch from Label10")
            << 13 << std::vector<int>{10, 71, 70, 93, 75, 91, 76, 105, 96, 102, 103} << false;
        QTest::newRow("Form14 ring")
            << 14 << std::vector<int>{84, 58, 90, 101, 74, 95, 46, 47, 48, 59, 49,
                                      55, 83, 82, 53,  57, 60, 94, 92, 77, 78, 88}
            << true;
        QTest::newRow("Form14 chain from the ring")
            << 14 << std::vector<int>{55, 54, 56, 52, 51, 50, 86, 87, 97, 100, 99, 73, 98} << false;
        QTest::newRow("Form14 detour from Label23 to Label27")
            << 14
            << std::vector<int>{23, 93, 75, 72, 71, 70, 69, 91, 76, 105, 104, 103, 102, 96, 27}
            << false;
        // These runs need not start at a path cell: Label66 is a dead end and Label69 a fork of
        // bunny level 3's lower-left group.
        QTest::newRow("Form14 hangers") << 14 << std::vector<int>{66, 67, 68, 69} << false;
        QTest::newRow("Form14 hangers at Label105")
            << 14 << std::vector<int>{105, 106, 107, 85} << false;
    }
    // Builds the field straight from the design, without opening a window.
    void the_designed_chains() {
        QFETCH(int, level);
        QFETCH(std::vector<int>, chain);
        QFETCH(bool, ring);
        const FieldMap f = fieldOfCells(*levels::design(level));
        compareChain(f, chain);
        // Only rings close: in the Form14 ring, Label88 must lie beside Label84.
        if (ring) QVERIFY(f.adjacent(chain.back(), chain.front()));
    }
};

// QTEST_MAIN runs each private slot, once per row of its _data table; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(BunnyLevels2To4Test)
#include "test_bunny_levels_2_to_4.moc"
