// Bunny levels 10 and 11, the two last bunny levels, both with the apple as
// their goal: each window as designed, its field held against its design (the
// path's course, its branches, forks and dead ends), an erasing drag after a
// success, and clicks on the strips and seams of their cells.

#include "assets/art.h"
#include "game.h"
#include "level/bunny_level_window.h"
#include "levels/levels.h"

#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

using level::LevelWindow;
using namespace testing;

namespace {

// Points at the top-left corner of a pixel: the window reads that pixel as
// 7 twips further right and down, still inside the same controls.
constexpr TwipPoint kApple{1020, 7095};

// What each level's description says of its field and window.
struct Facts {
    int level;
    std::map<int, Square> course; // the path's corners and ends
    // The decoy branches as runs of neighbours; each branch's first run starts
    // at the path cell it leaves, a later run at a fork of the same branch.
    std::vector<std::vector<std::vector<int>>> branches;
    std::set<int> forks;
    std::set<int> deadEnds;
    std::set<int> underHeading; // cells whose strip the heading covers
};

const Facts& facts(int level) {
    static const Facts level10{
        21,
        {{1, {17, 6}},
         {3, {15, 6}},
         {8, {15, 1}},
         {17, {6, 1}},
         {20, {6, 4}},
         {23, {9, 4}},
         {25, {9, 6}},
         {26, {8, 6}},
         {29, {8, 9}},
         {31, {6, 9}},
         {33, {6, 7}},
         {34, {5, 7}},
         {35, {5, 6}},
         {37, {3, 6}},
         {43, {3, 12}},
         {46, {0, 12}}},
        {{{1, 97, 59, 103, 84, 88, 100, 53, 83, 72, 76, 70, 69, 68, 81, 56, 55, 57, 107},
          {55, 106, 102, 104, 92}},
         {{3, 105, 79, 93, 75, 63, 47, 48, 61, 49}},
         {{5, 90, 101, 95, 77}, {95, 87, 74, 99}},
         {{6, 78, 89, 94}},
         {{8, 73, 98, 82}},
         {{17, 80, 62, 86, 50, 54, 65, 64}, {50, 60, 51, 52}},
         {{37, 96, 58, 71, 85}},
         {{40, 91, 67, 66}}},
        {3, 5, 6, 8, 17, 37, 40, 50, 55, 95},
        {46, 107, 92, 49, 77, 99, 94, 82, 64, 52, 85, 66},
        {3, 25}};
    static const Facts level11{22,
                               {{1, {17, 6}},
                                {5, {17, 10}},
                                {6, {18, 10}},
                                {8, {18, 12}},
                                {17, {9, 12}},
                                {20, {9, 9}},
                                {21, {8, 9}},
                                {24, {8, 6}},
                                {25, {9, 6}},
                                {28, {9, 3}},
                                {31, {6, 3}},
                                {34, {6, 6}},
                                {37, {3, 6}},
                                {43, {3, 12}},
                                {46, {0, 12}}},
                               {{{1, 97, 103},
                                 {83, 53, 100, 88, 84, 103, 105, 79, 93, 75},
                                 {75, 63, 47, 48, 61},
                                 {88, 90, 101, 95, 87},
                                 {95, 77},
                                 {100, 78, 89, 94},
                                 {83, 73, 98, 82},
                                 {83, 72, 76, 70, 69, 68, 81, 56, 55, 106, 80, 62, 86},
                                 {86, 50, 54, 65, 64},
                                 {50, 60, 51, 52}},
                                {{17, 57, 102, 104, 92}},
                                {{20, 49}},
                                {{21, 99, 107, 59}},
                                {{28, 74}},
                                {{37, 96, 58, 71, 85}},
                                {{40, 91, 67, 66}}},
                               {17, 20, 21, 28, 37, 40, 50, 83, 88, 95, 100, 103},
                               {46, 61, 87, 77, 94, 82, 64, 52, 92, 49, 59, 74, 85, 66},
                               {25, 103}};
    return level == 21 ? level10 : level11;
}

} // namespace

class BunnyLevels10And11Test : public GameTest {
    Q_OBJECT

private:
    static void bothLevels() {
        QTest::addColumn<int>("level");
        QTest::newRow("Form21") << 21;
        QTest::newRow("Form22") << 22;
    }
    static void compareShown(const LevelWindow& w, Place place) {
        QCOMPARE(placeOf(w), place);
        QVERIFY(w.Image(2).visible());
    }

private slots:
    void the_window_as_designed_data() { bothLevels(); }
    void the_window_as_designed() {
        QFETCH(int, level);
        LevelWindow& w = game->open(level);
        QVERIFY(dynamic_cast<level::BunnyLevelWindow*>(&w));
        QVERIFY(w.caption().contains(QStringLiteral("VIANDOLI: Coniglietto%1").arg(level - 11)));
        QCOMPARE(w.Label(108).caption(),
                 QStringLiteral("AIUTA IL CONIGLIETTO A RAGGIUNGERE LA MELA"));

        // 128 controls: the bunny on top, the strawberries above the buttons,
        // the carrots and lowest of all the pear.
        const QStringList expected = QStringList{"Image2", "Image6", "Image4", "Image3"} +
                                     labelNames(122, 44) + labelNames(34, 1) + labelNames(41, 35) +
                                     labelNames(42, 43) + QStringList{"Image1", "Image5"};
        QCOMPARE(stackingOrder(w), expected);

        comparePictures(w, {{2, {10800, 3120, 945, 1500}, assets::Art::Bunny},
                            {6, {120, 6720, 1815, 765}, assets::Art::StillApple},
                            {4, {240, 2280, 1695, 1200}, assets::Art::WideStrawberries},
                            {1, {240, 480, 1695, 1200}, assets::Art::Carrots},
                            {5, {240, 4680, 1695, 1095}, assets::Art::Pear}});
        QCOMPARE(w.Image(3).rect(), (forms::TwipRect{2760, 2040, 360, 360}));
        QVERIFY(!w.Image(3).visible());

        compareBunnyHeadingAndButtons(w);
        // The level buttons: captions 1 to 11 but the level's own, caption k
        // opening bunny level k, which is level k + 11.
        QStringList captions;
        for (int k : without(labels(1, 11), {level - 11})) captions << QString::number(k);
        compareBunnyLevelButtons(w, captions);
        compareLoadedCells(w);
        QCOMPARE(w.Label(67).rect(), (forms::TwipRect{840, 5880, 615, 615}));

        // Where two controls overlap (but two cells), the upper one first, and by
        // how much (twips squared).
        std::map<QString, int> designed{
            {"Image2 Label1", 255 * 540},   {"Image4 Label64", 615 * 15},
            {"Image4 Label65", 615 * 15},   {"Image4 Label54", 495 * 15},
            {"Image3 Label51", 360 * 120},  {"Label121 Label112", 855 * 15},
            {"Label108 Image1", 1695 * 135}};
        for (int n : facts(level).underHeading)
            designed[QStringLiteral("Label109 Label%1").arg(n)] = 135 * 255;
        QCOMPARE(controlOverlaps(w), designed);
    }

    void the_field_data() { bothLevels(); }
    void the_field() {
        QFETCH(int, level);
        const Facts& f = facts(level);
        const level::LevelDesign& d = *levels::design(level);
        QCOMPARE(d.pathLength, 46);
        QVERIFY(d.goal == level::Fruit::Apple);
        const FieldMap field = fieldOfCells(d);
        compareCellsOnTheGrid(field); // every cell on the grid, Label67 too
        if (QTest::currentTestFailed()) return;

        // The path: each cell beside the next and no other path cell, and
        // straight runs between the corners of its course.
        compareNoShortCut(field, labels(1, 46));
        if (QTest::currentTestFailed()) return;
        for (auto corner = f.course.begin(); std::next(corner) != f.course.end(); ++corner) {
            const auto [from, a] = *corner;
            const auto [to, b] = *std::next(corner);
            QCOMPARE(field.squares.at(from), a);
            QCOMPARE(field.squares.at(to), b);
            QVERIFY(a.first == b.first || a.second == b.second);
            QCOMPARE(std::abs(a.first - b.first) + std::abs(a.second - b.second), to - from);
        }

        // One maze without loops: 106 neighbour pairs joining all 107 cells.
        std::map<int, std::vector<int>> byCount = cellsByNeighbourCount(field);
        QVERIFY(byCount.begin()->first >= 1 && byCount.rbegin()->first <= 3);
        QCOMPARE(neighbourPairs(field), 106);
        QCOMPARE(setOf(byCount[3]), f.forks);
        QCOMPARE(setOf(byCount[1]), f.deadEnds);

        // Each branch: its runs of neighbours are the decoys that hang from its
        // path cell, and they touch the path nowhere else.
        std::set<int> decoys;
        for (const auto& branch : f.branches) {
            std::set<int> listed;
            for (const std::vector<int>& run : branch) {
                compareChain(field, run);
                listed.insert(run.begin(), run.end());
            }
            const int root = branch.front().front();
            QVERIFY(root <= 46);
            listed.erase(root);
            std::set<int> group, touches;
            std::vector<int> todo;
            for (int m : field.neighbours.at(root))
                if (m > 46) todo.push_back(m);
            while (!todo.empty()) {
                const int n = todo.back();
                todo.pop_back();
                if (!group.insert(n).second) continue;
                for (int m : field.neighbours.at(n)) {
                    if (m <= 46)
                        touches.insert(m);
                    else
                        todo.push_back(m);
                }
            }
            QCOMPARE(group, listed);
            QCOMPARE(touches, std::set<int>{root});
            decoys.insert(group.begin(), group.end());
        }
        QCOMPARE(decoys, setOf(labels(47, 107)));
    }

    // The path dragged to the apple, then an erasing drag to Label30: the
    // pick-up away from home repaints the cell of the last drop, none yet, so
    // Label1.
    void an_erasing_drag_after_a_success_repaints_label1_data() { bothLevels(); }
    void an_erasing_drag_after_a_success_repaints_label1() {
        QFETCH(int, level);
        LevelWindow& w = game->open(level);
        game->dragOver(w, labels(1, 46), kApple);
        compareShown(w, kOnTheApple);

        game->dragCharacter(w, {uncoveredPoint(w.Label(30))}, Qt::RightButton);
        compareGreen(w, setOf(without(labels(1, 46), {1, 30})));
        compareShown(w, {w.Label(30).top() - 1000, w.Label(30).left()});
        // Straight from there to the apple: the pick-up paints Label30 again,
        // and the check stops on the first gap, Label1.
        game->dropAt(w, kApple);
        compareGreen(w, setOf(labels(2, 46)));
        compareShown(w, kBunnyOnLabel1);
        QCOMPARE(w.labella, 29.f);
    }

    void clicks_on_covered_strips_and_seams_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<TwipPoint>("at");
        QTest::addColumn<int>("toggled"); // 0 for none
        for (int level : {21, 22}) {
            const QString w = level::windowName(level) + " ";
            auto row = [&](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(w + what));
            };
            row("heading over Label25") << level << TwipPoint{6180, 4440} << 0;
            row("strawberries over Label64") << level << TwipPoint{540, 2280} << 0;
            row("Label1 beside the bunny") << level << TwipPoint{10500, 4200} << 1;
            row("seam of Label43 and Label44") << level << TwipPoint{2040, 7800} << 44;
            row("seam of Label41 and Label42") << level << TwipPoint{2280, 7080} << 41;
        }
        QTest::newRow("Form21 heading over Label3") << 21 << TwipPoint{9300, 4440} << 0;
        QTest::newRow("Form22 heading over Label103") << 22 << TwipPoint{9300, 4440} << 0;
        QTest::newRow("Form21 seam of Label1 and Label2") << 21 << TwipPoint{10440, 4200} << 2;
        QTest::newRow("Form22 seam of Label1 and Label2") << 22 << TwipPoint{10500, 4680} << 2;
    }
    void clicks_on_covered_strips_and_seams() {
        QFETCH(int, level);
        QFETCH(TwipPoint, at);
        QFETCH(int, toggled);
        LevelWindow& w = game->open(level);
        game->mouse.click(w, at);
        compareGreen(w, toggled ? std::set<int>{toggled} : std::set<int>{});
        QCOMPARE(w.partenza, 0.f);
        compareShown(w, kBunnyHome);
    }
};

QTEST_MAIN(BunnyLevels10And11Test)
#include "test_bunny_levels_10_11.moc"
