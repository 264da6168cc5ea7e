// Bunny levels 5 and 6: the strawberries are the goal, the carrots only a
// decoy. Bunny level 5's loop, the parts of cells that other controls cover,
// the tour button over a cell, both windows as designed, and each field held
// against its design (the path, its turns, the forks, the dead ends and every
// decoy branch).

#include "assets/art.h"
#include "game.h"
#include "levels/levels.h"

#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

using level::kBlank;
using level::kPath;
using level::LevelWindow;
using namespace testing;

namespace {

constexpr int kPathLength = 45;
// Points at the top-left corner of a pixel: the window reads that pixel as
// 7 twips further right and down, still inside the same controls.
constexpr TwipPoint kBackground{6000, 6600};
constexpr TwipPoint kHeadingOverLabel3{9300, 4440};
constexpr TwipPoint kHeadingOverRightCell{6180, 4440}; // Label19 in level 5, Label69 in 6
constexpr TwipPoint kPearOverCell{1680, 4980};         // Label104 in level 5, Label58 in 6
constexpr TwipPoint kStrawberriesOverLabel64{540, 2280};
constexpr TwipPoint kTourOverCell{9240, 7380}; // Label90 in level 5, Label8 in 6

// The cells as they stand once the window has loaded: every one 615 square.
std::map<int, forms::TwipRect> loadedCellRects(const level::LevelDesign& d) {
    std::map<int, forms::TwipRect> at;
    const auto rects = level::cellRects(d);
    for (int n = 1; n <= level::kCellCount; ++n)
        if (rects[n]) at[n] = {rects[n]->left, rects[n]->top, level::kCellSize, level::kCellSize};
    return at;
}

// Side by side or one above the other: a shared strip along a whole edge, not
// the corner that diagonal neighbours share.
bool adjacent(const forms::TwipRect& a, const forms::TwipRect& b) {
    const int w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const int h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return std::min(w, h) == 15 && std::max(w, h) > 15;
}

using Pair = std::pair<int, int>;
Pair pairOf(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

// A row of a table whose first column is the level.
QTestData& levelRow(int level, const char* what) {
    return QTest::newRow(qPrintable(QStringLiteral("Form%1 %2").arg(level).arg(what))) << level;
}

using Chains = std::vector<std::vector<int>>;
using Overlaps = std::map<QString, int>;

} // namespace

Q_DECLARE_METATYPE(Chains)
Q_DECLARE_METATYPE(Overlaps)

class BunnyLevels5And6Test : public GameTest {
    Q_OBJECT

private slots:
    // Bunny level 5's loop round Label2: a drag that takes it instead of
    // Label2 leaves Label2 blank, and the check stops the bunny there.
    void a_drag_round_the_loop_instead_of_label2_stops_on_it() {
        LevelWindow& w = game->open(16);
        const std::vector<int> route =
            join({1, 97, 59, 103, 84, 58, 80, 60, 77, 56}, labels(3, kPathLength));
        game->dragOver(w, route, uncoveredPoint(w.Image(4)));
        compareGreen(w, setOf(route));
        QCOMPARE(placeOf(w), (Place{3080, 9840}));
        QVERIFY(w.Image(2).visible());
    }

    // A control over part of a cell takes the drag-over there: dragging across
    // that part leaves the cell as it was, while the rest of the cell paints.
    void covered_parts_of_cells_paint_nothing_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<TwipPoint>("at");
        QTest::addColumn<int>("cell");
        QTest::newRow("Form16 heading over Label3") << 16 << kHeadingOverLabel3 << 3;
        QTest::newRow("Form16 heading over Label19") << 16 << kHeadingOverRightCell << 19;
        QTest::newRow("Form16 pear over Label104") << 16 << kPearOverCell << 104;
        QTest::newRow("Form16 strawberries over Label64") << 16 << kStrawberriesOverLabel64 << 64;
        QTest::newRow("Form16 tour button over Label90") << 16 << kTourOverCell << 90;
        QTest::newRow("Form17 heading over Label3") << 17 << kHeadingOverLabel3 << 3;
        QTest::newRow("Form17 heading over Label69") << 17 << kHeadingOverRightCell << 69;
        QTest::newRow("Form17 pear over Label58") << 17 << kPearOverCell << 58;
        QTest::newRow("Form17 strawberries over Label64") << 17 << kStrawberriesOverLabel64 << 64;
        QTest::newRow("Form17 tour button over Label8") << 17 << kTourOverCell << 8;
    }
    void covered_parts_of_cells_paint_nothing() {
        QFETCH(int, level);
        QFETCH(TwipPoint, at);
        QFETCH(int, cell);
        LevelWindow& w = game->open(level);
        const forms::Control& c = w.Label(cell);
        QVERIFY(at.x >= c.left() && at.x < c.left() + c.width());
        QVERIFY(at.y >= c.top() && at.y < c.top() + c.height());
        game->dragCharacter(w, {at, kBackground});
        QCOMPARE(c.backColor(), kBlank);
        game->dragCharacter(w, {uncoveredPoint(c), kBackground});
        QCOMPARE(c.backColor(), kPath);
    }

    void the_window_as_designed_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("captions"); // of the ten level buttons
        QTest::addColumn<Overlaps>("overlaps");    // twips squared, the upper control first
        const Overlaps both{{"Image2 Label1", 255 * 540},   {"Image4 Label64", 615 * 15},
                            {"Image4 Label65", 615 * 15},   {"Image4 Label54", 495 * 15},
                            {"Label109 Label3", 135 * 255}, {"Label121 Label112", 855 * 15},
                            {"Label108 Image1", 1695 * 135}};
        Overlaps five = both;
        five.insert({{"Image5 Label104", 495 * 615},
                     {"Image5 Label92", 495 * 15},
                     {"Label122 Label90", 15 * 375},
                     {"Label109 Label19", 135 * 255}});
        Overlaps six = both;
        six.insert({{"Image5 Label58", 495 * 615},
                    {"Label122 Label8", 15 * 375},
                    {"Label109 Label69", 135 * 255}});
        QTest::newRow("bunny level 5")
            << 16 << QStringList{"1", "2", "3", "4", "6", "7", "8", "9", "10", "11"} << five;
        QTest::newRow("bunny level 6")
            << 17 << QStringList{"1", "2", "3", "4", "5", "7", "8", "9", "10", "11"} << six;
    }
    void the_window_as_designed() {
        QFETCH(int, level);
        QFETCH(QStringList, captions);
        QFETCH(Overlaps, overlaps);
        LevelWindow& w = game->open(level);
        QVERIFY(w.caption().contains(QStringLiteral("VIANDOLI: Coniglietto%1").arg(level - 11)));
        QCOMPARE(w.Label(108).caption(),
                 QStringLiteral("AIUTA IL CONIGLIETTO A RAGGIUNGERE LE FRAGOLE"));

        const QStringList expected = QStringList{"Image2", "Image6", "Image5", "Image4", "Image3"} +
                                     labelNames(122, 44) + labelNames(34, 1) + labelNames(41, 35) +
                                     labelNames(42, 43) + QStringList{"Image1"};
        QCOMPARE(stackingOrder(w),
                 expected); // 128 controls, the bunny on top, the carrots lowest

        comparePictures(w, {{2, {10800, 3120, 945, 1500}, assets::Art::Bunny},
                            {1, {240, 480, 1695, 1200}, assets::Art::CarrotsBunch},
                            {4, {240, 2280, 1695, 1200}, assets::Art::WideStrawberries},
                            {5, {240, 4680, 1695, 1095}, assets::Art::Pear},
                            {6, {120, 6840, 855, 765}, assets::Art::Apple}});
        QCOMPARE(w.Image(3).rect(), (forms::TwipRect{3360, 2040, 360, 360}));
        QVERIFY(!w.Image(3).visible());
        compareBunnyHeadingAndButtons(w);
        compareBunnyLevelButtons(w, captions);
        compareLoadedCells(w);

        // Every overlap between controls other than two neighbouring cells.
        QCOMPARE(controlOverlaps(w), overlaps);
    }

    // Each field against the lists its design gives. `chains` are the decoy
    // branches as runs of neighbours, each from the path cell or the decoy it
    // leaves; together with the path they are every pair of neighbours.
    void the_field_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<std::vector<int>>("turns");
        QTest::addColumn<std::vector<int>>("forks");
        QTest::addColumn<std::vector<int>>("crossings");
        QTest::addColumn<std::vector<int>>("deadEnds");
        QTest::addColumn<Chains>("chains");
        QTest::addColumn<int>("pairs");
        QTest::newRow("bunny level 5")
            << 16 << std::vector<int>{3, 8, 10, 13, 17, 20, 22, 24, 26, 30, 31, 35, 38, 42}
            << std::vector<int>{3, 6, 8, 10, 13, 39, 43, 51, 69, 84} << std::vector<int>{80}
            << std::vector<int>{45, 64, 66, 82, 83, 85, 91, 94, 96, 105}
            << Chains{// A: a loop round Label2, and three branches off it
                      {1, 97, 59, 103, 84, 58, 80, 60, 77, 56, 3},
                      {80, 63, 47, 48, 61, 49, 99, 96},
                      {80, 90, 101, 74, 95, 81, 46, 62, 79, 93, 75, 72, 71, 70, 69, 68, 67, 66},
                      {69, 91},
                      {84, 88, 100, 53, 83},
                      // B: the closed pocket along row 1
                      {10, 87, 86, 50, 51, 52},
                      {51, 76, 52},
                      {39, 54, 65, 64},                          // C
                      {43, 92, 104, 102, 106, 55, 57, 107, 85}, // D
                      {8, 73, 98, 82},                           // E
                      {6, 78, 89, 94},                           // F
                      {13, 105}}                                 // G
            << 108;
        QTest::newRow("bunny level 6")
            << 17 << std::vector<int>{3, 9, 21, 26, 28, 30, 31, 35, 38, 42}
            << std::vector<int>{3, 7, 21, 26, 35, 39, 71, 80} << std::vector<int>{24}
            << std::vector<int>{45, 46, 58, 62, 64, 66, 82, 83, 85, 94, 96, 105}
            << Chains{{1, 97, 59, 103, 84, 88, 100, 53, 83},
                      {3, 77, 60, 80, 90, 101, 73, 98, 82},
                      {80, 78, 89, 94},
                      {7, 63, 47, 48, 61, 49, 99, 96},
                      {21, 91, 67, 66},
                      {24, 57, 107, 85},
                      {24, 92, 104, 102, 106, 55, 56, 81, 68, 69, 70, 71, 76, 62},
                      {71, 72, 75, 93, 79, 105},
                      {26, 58},
                      {35, 74, 52, 51, 50, 86, 87, 95, 46},
                      {39, 54, 65, 64}}
            << 106; // a tree: one way from Label1 to every cell
    }
    void the_field() {
        QFETCH(int, level);
        QFETCH(std::vector<int>, turns);
        QFETCH(std::vector<int>, forks);
        QFETCH(std::vector<int>, crossings);
        QFETCH(std::vector<int>, deadEnds);
        QFETCH(Chains, chains);
        QFETCH(int, pairs);
        const level::LevelDesign& d = *levels::design(level);
        QCOMPARE(d.pathLength, kPathLength);
        const std::map<int, forms::TwipRect> at = loadedCellRects(d);
        QCOMPARE(int(at.size()), 107);
        std::set<std::pair<int, int>> places;
        for (const auto& [n, r] : at) {
            places.insert({r.left, r.top});
            const bool onGrid = (r.left - 240) % 600 == 0 && r.left >= 240 && r.left <= 11040 &&
                                (r.top - 480) % 600 == 0 && r.top >= 1080 && r.top <= 7680;
            QVERIFY2(onGrid == !(level == 16 && n == 76), qPrintable(QString::number(n)));
        }
        QCOMPARE(int(places.size()), 107);
        if (level == 16) QCOMPARE(at.at(76), (forms::TwipRect{5520, 1680, 615, 615}));
        // The path: from under the bunny to below the strawberries.
        QCOMPARE(at.at(1), (forms::TwipRect{10440, 4080, 615, 615}));
        for (int n : {43, 44, 45}) QCOMPARE(at.at(n).top, 2280 + 1200);
        QCOMPARE(at.at(45).left, 240);

        std::set<Pair> neighbours;
        std::map<int, int> degree;
        for (const auto& [a, ra] : at)
            for (const auto& [b, rb] : at)
                if (a < b && adjacent(ra, rb)) {
                    neighbours.insert({a, b});
                    ++degree[a];
                    ++degree[b];
                }
        QCOMPARE(int(neighbours.size()), pairs);

        // Each path cell beside the next, and no short cut.
        for (int a = 1; a <= kPathLength; ++a)
            for (int b = a + 1; b <= kPathLength; ++b)
                QVERIFY2(bool(neighbours.count({a, b})) == (b == a + 1),
                         qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        std::vector<int> turned;
        for (int n = 2; n < kPathLength; ++n)
            if (at.at(n - 1).left != at.at(n + 1).left && at.at(n - 1).top != at.at(n + 1).top)
                turned.push_back(n);
        QCOMPARE(turned, turns);

        std::vector<int> three, four, one;
        for (const auto& [n, k] : degree) {
            if (k == 3) three.push_back(n);
            if (k == 4) four.push_back(n);
            if (k == 1) one.push_back(n);
        }
        QCOMPARE(three, forks);
        QCOMPARE(four, crossings);
        QCOMPARE(one, deadEnds);

        // The branches: each leaves a cell already reached, and with the path
        // they make up every pair of neighbours and every decoy.
        std::set<Pair> designed;
        std::set<int> reached = setOf(labels(1, kPathLength));
        for (int n = 1; n < kPathLength; ++n) designed.insert({n, n + 1});
        for (const std::vector<int>& chain : chains) {
            QVERIFY2(reached.count(chain.front()), qPrintable(QString::number(chain.front())));
            for (std::size_t i = 0; i + 1 < chain.size(); ++i)
                designed.insert(pairOf(chain[i], chain[i + 1]));
            reached.insert(chain.begin(), chain.end());
        }
        QCOMPARE(reached, setOf(labels(1, 107)));
        QCOMPARE(neighbours, designed);
    }

    // The tour button where these levels put it, and its strip over a cell:
    // a step of the tour, here to bunny level 1.
    void the_tour_button_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<TwipPoint>("at");
        for (int level : {16, 17}) {
            levelRow(level, "tour") << TwipPoint{8160, 7380};
            levelRow(level, "tour, where it lies over a cell") << kTourOverCell;
        }
    }
    void the_tour_button() {
        QFETCH(int, level);
        QFETCH(TwipPoint, at);
        LevelWindow& w = game->open(level);
        Module1::contatore = 0;
        Module1::ordinecasuale[1] = 12;
        game->clickCells(w, {1, 45, 107});
        game->dropAt(w, uncoveredPoint(w.Label(30)));
        game->mouse.click(w, at);
        QCOMPARE(game->loadedWindows(), QStringList{"Form12"});
        QCOMPARE(Module1::contatore, 1.f);
    }
};

QTEST_MAIN(BunnyLevels5And6Test)
#include "test_bunny_levels_5_6.moc"
