// Every level's design data held against the level's own description: the
// field re-derived from its grid (neighbours, forks, dead ends, the course of
// the path), the cells over the goal and on the start's row, and the window
// it builds. A new level adds one row to `kLevels`.

#include "app/windows.h"
#include "level/level_design.h"
#include "level/level_window.h"
#include "levels/levels.h"

#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

using level::FieldGrid;
using level::LevelDesign;

namespace {

// A corner of the path's course: the cell `label` stands at (left, top).
struct Turn {
    int label;
    int left;
    int top;
};

struct LevelLists {
    int level;
    std::vector<Turn> course;   // the path's straight runs, corner to corner
    std::vector<int> forks;     // cells with three neighbours
    std::vector<int> crossings; // cells with four neighbours
    std::vector<int> deadEnds;  // cells with one neighbour
    std::vector<int> overGoal;  // cells that reach over the goal picture
    std::vector<int> startRow;  // cells at the start's Top: the pick-up never repaints them
    // The decoy cells as runs of neighbours, each from the cell it leaves (a
    // path cell or a fork) where it leaves one.
    std::vector<std::vector<int>> branches;
};

std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int n = from; n <= to; ++n) r.push_back(n);
    return r;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<LevelLists> kLevels = {
    {1,
     {{1, 1080, 600},
      {3, 2280, 600},
      {6, 2280, 2400},
      {13, 6480, 2400},
      {16, 6480, 600},
      {23, 10680, 600},
      {35, 10680, 7800},
      {41, 7080, 7800},
      {43, 7080, 6600}},
     {6, 9, 19, 66},
     {},
     {1, 43, 44, 86, 92, 95, 101, 107},
     range(29, 34) + std::vector<int>{42, 43, 86, 94, 95},
     range(1, 3) + range(16, 23) + range(89, 91),
     {range(44, 63) + std::vector<int>{93, 94, 95}, std::vector<int>{6} + range(64, 86),
      std::vector<int>{66} + range(102, 107), std::vector<int>{9} + range(87, 92),
      std::vector<int>{19} + range(96, 101)}},
    {2,
     {{1, 1080, 600},
      {3, 2280, 600},
      {6, 2280, 2400},
      {9, 4080, 2400},
      {12, 4080, 600},
      {19, 8280, 600},
      {22, 8280, 2400},
      {24, 9480, 2400},
      {26, 9480, 3600},
      {33, 5280, 3600},
      {38, 5280, 6600},
      {41, 7080, 6600}},
     {6, 9, 19, 66},
     {},
     {1, 41, 44, 73, 79, 81, 85, 86, 91, 93},
     std::vector<int>{39, 40, 41} + range(74, 78) + std::vector<int>{94},
     range(1, 3) + range(12, 19) + std::vector<int>{89, 96, 97, 99},
     {std::vector<int>{6} + range(64, 73),
      std::vector<int>{66} + range(102, 107) + std::vector<int>{85},
      {9, 87, 88, 90, 42, 92, 91},
      {19, 96, 97, 99, 89, 83, 82, 81},
      range(44, 63) + std::vector<int>{93},
      {79, 80, 78, 77, 76, 75, 74, 94, 95, 100, 101, 43, 84, 98, 86}}},
    {3,
     {{1, 1080, 600},
      {3, 2280, 600},
      {6, 2280, 2400},
      {9, 4080, 2400},
      {12, 4080, 600},
      {19, 8280, 600},
      {22, 8280, 2400},
      {24, 9480, 2400},
      {26, 9480, 3600},
      {33, 5280, 3600},
      {37, 5280, 6000},
      {38, 5880, 6000},
      {41, 5880, 7800},
      {43, 7080, 7800},
      {45, 7080, 6600}},
     {6, 9, 19, 66},
     {},
     {1, 45, 62, 63, 79, 81, 84, 91, 98, 107},
     std::vector<int>{38, 39, 40, 44, 45} + range(74, 78) + std::vector<int>{94},
     range(1, 3) + range(12, 19) + std::vector<int>{89, 96, 97, 99},
     {std::vector<int>{6} + range(64, 73) + std::vector<int>{63},
      std::vector<int>{66} + range(102, 107),
      {9, 87, 88, 90, 93, 92, 91},
      {19, 96, 97, 99, 89, 83, 82, 81},
      std::vector<int>{98, 85} + range(46, 62),
      {79, 80, 78, 77, 76, 75, 74, 94, 95, 100, 101, 86, 84}}},
    {4,
     {{1, 480, 1200},
      {12, 480, 7800},
      {17, 3480, 7800},
      {19, 3480, 6600},
      {20, 4080, 6600},
      {27, 4080, 2400},
      {32, 7080, 2400},
      {33, 7080, 1800},
      {35, 8280, 1800},
      {36, 8280, 2400},
      {38, 9480, 2400},
      {40, 9480, 3600},
      {47, 5280, 3600},
      {52, 5280, 6600},
      {53, 5880, 6600},
      {55, 5880, 7800},
      {57, 7080, 7800},
      {59, 7080, 6600}},
     {17, 35, 40, 64, 72, 80},
     {27},
     {1, 59, 62, 68, 70, 79, 81, 84, 87, 98, 105, 106},
     std::vector<int>{53, 54, 58, 59} + range(74, 78) + std::vector<int>{94},
     {60, 63, 68, 70, 71, 72, 85, 89, 91, 92, 96, 97, 98, 99},
     {{17, 61, 62},
      {27, 87},
      {27, 93, 88, 60, 92, 91, 71, 70},
      {35, 73, 63, 96, 97, 99, 89, 83, 82, 81},
      {40, 65, 80, 79},
      {80, 78, 77, 76, 75, 74, 94, 95, 100, 101, 86, 84},
      {98, 85, 72, 68},
      {72, 69, 90, 107, 64, 106},
      {64, 67, 66, 102, 103, 104, 105}}},
};

const LevelLists& listsOf(int level) {
    for (const LevelLists& l : kLevels)
        if (l.level == level) return l;
    qFatal("no lists for level %d", level);
}

bool intersects(const forms::TwipRect& a, const forms::TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

forms::TwipRect goalRect(const LevelDesign& d) {
    if (d.character == level::Character::Frog) return d.pond.rect;
    switch (d.goal) { // `fruits` holds carrots, strawberries, pear, apple
    case level::Fruit::Carrots:
        return d.fruits[0].rect;
    case level::Fruit::Strawberries:
        return d.fruits[1].rect;
    case level::Fruit::Pear:
        return d.fruits[2].rect;
    case level::Fruit::Apple:
        break;
    }
    return d.fruits[3].rect;
}

// The field as places: label -> (column, row), and its edge neighbours.
struct Field {
    std::map<int, std::pair<int, int>> place;
    std::map<int, std::vector<int>> neighbours;
};

Field fieldOf(const LevelDesign& d) {
    Field f;
    const FieldGrid grid = level::parseField(d.field);
    for (int r = 0; r < int(grid.rows.size()); ++r)
        for (int c = 0; c < int(grid.rows[r].size()); ++c)
            if (const int label = grid.rows[r][c]) f.place[label] = {c, grid.firstRow + r};
    for (const auto& [label, at] : f.place) {
        const auto [c, r] = at;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (const int n = grid.at(c + dc, r + dr)) f.neighbours[label].push_back(n);
    }
    return f;
}

bool adjacent(const Field& f, int a, int b) {
    const auto& n = f.neighbours.at(a);
    return std::find(n.begin(), n.end(), b) != n.end();
}

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

class LevelDataTest : public QObject {
    Q_OBJECT

    static void addLevelRows() {
        QTest::addColumn<int>("level");
        for (const LevelLists& l : kLevels)
            QTest::newRow(qPrintable(level::windowName(l.level))) << l.level;
    }

private slots:
    void the_field_holds_107_cells_on_their_own_squares_data() { addLevelRows(); }
    void the_field_holds_107_cells_on_their_own_squares() {
        QFETCH(int, level);
        const LevelDesign& d = *levels::design(level);
        const FieldGrid grid = level::parseField(d.field);
        std::map<int, int> seen;
        for (const auto& row : grid.rows)
            for (int label : row)
                if (label) ++seen[label];
        QCOMPARE(int(seen.size()), level::kCellCount);
        for (const auto& [label, count] : seen) {
            QVERIFY2(label >= 1 && label <= level::kCellCount, qPrintable(QString::number(label)));
            QVERIFY2(count == 1, qPrintable(QStringLiteral("Label%1 twice").arg(label)));
        }
        // A cell designed to another size still stands on its own square.
        const auto rects = level::cellRects(d);
        const Field f = fieldOf(d);
        for (const level::CellDeparture& dep : d.cellDepartures) {
            const auto [c, r] = f.place.at(dep.label);
            QCOMPARE(dep.rect.left, d.field.left + level::kPitch * c);
            QCOMPARE(dep.rect.top, d.field.top + level::kPitch * r);
        }
        for (int n = 1; n <= level::kCellCount; ++n) {
            QVERIFY(rects[n].has_value());
            QVERIFY(rects[n]->left >= 0 && rects[n]->top >= 0);
            QVERIFY(rects[n]->left + level::kCellSize <= level::kClientWidth);
            QVERIFY(rects[n]->top + level::kCellSize <= level::kClientHeight);
        }
    }

    void the_path_follows_its_course_data() { addLevelRows(); }
    void the_path_follows_its_course() {
        QFETCH(int, level);
        const LevelDesign& d = *levels::design(level);
        const LevelLists& lists = listsOf(level);
        const auto rects = level::cellRects(d);
        // Walk the course corner to corner, one square at a time: the k-th
        // square reached must hold Label k.
        int label = 0;
        for (std::size_t t = 0; t < lists.course.size(); ++t) {
            const Turn& to = lists.course[t];
            const Turn from = t == 0 ? to : lists.course[t - 1];
            QVERIFY2(from.left == to.left || from.top == to.top, "a run is straight");
            const int steps = std::max(std::abs(to.left - from.left), std::abs(to.top - from.top)) /
                              level::kPitch;
            for (int s = t == 0 ? 0 : 1; s <= steps; ++s) {
                ++label;
                const int left = from.left + (to.left - from.left) / std::max(steps, 1) * s;
                const int top = from.top + (to.top - from.top) / std::max(steps, 1) * s;
                QVERIFY2(rects[label]->left == left && rects[label]->top == top,
                         qPrintable(QStringLiteral("Label%1 is at (%2, %3), the course passes "
                                                   "(%4, %5)")
                                        .arg(label)
                                        .arg(rects[label]->left)
                                        .arg(rects[label]->top)
                                        .arg(left)
                                        .arg(top)));
            }
            QCOMPARE(label, to.label);
        }
        QCOMPARE(label, d.pathLength);

        // Each path cell touches the next, and no other path cell: no short cut.
        const Field f = fieldOf(d);
        for (int a = 1; a <= d.pathLength; ++a)
            for (int b = a + 1; b <= d.pathLength; ++b)
                QVERIFY2(adjacent(f, a, b) == (b == a + 1),
                         qPrintable(QStringLiteral("Label%1 and Label%2").arg(a).arg(b)));
    }

    void forks_and_dead_ends_data() { addLevelRows(); }
    void forks_and_dead_ends() {
        QFETCH(int, level);
        const LevelLists& lists = listsOf(level);
        const Field f = fieldOf(*levels::design(level));
        std::map<int, std::vector<int>> byCount;
        for (const auto& [label, n] : f.neighbours) byCount[int(n.size())].push_back(label);
        for (const auto& [label, at] : f.place)
            if (!f.neighbours.count(label)) byCount[0].push_back(label);
        QCOMPARE(sorted(byCount[0]), std::vector<int>{}); // no lone cell
        QCOMPARE(sorted(byCount[1]), sorted(lists.deadEnds));
        QCOMPARE(sorted(byCount[3]), sorted(lists.forks));
        QCOMPARE(sorted(byCount[4]), sorted(lists.crossings));

        // The decoys run as described, and with the path they make up the field.
        std::set<int> covered;
        for (int n = 1; n <= levels::design(level)->pathLength; ++n) covered.insert(n);
        for (const std::vector<int>& run : lists.branches) {
            covered.insert(run.begin(), run.end());
            for (std::size_t i = 1; i < run.size(); ++i)
                QVERIFY2(
                    adjacent(f, run[i - 1], run[i]),
                    qPrintable(QStringLiteral("Label%1 and Label%2").arg(run[i - 1]).arg(run[i])));
        }
        QCOMPARE(int(covered.size()), level::kCellCount);
    }

    void cells_over_the_goal_and_on_the_start_row_data() { addLevelRows(); }
    void cells_over_the_goal_and_on_the_start_row() {
        QFETCH(int, level);
        const LevelDesign& d = *levels::design(level);
        const LevelLists& lists = listsOf(level);
        const auto rects = level::cellRects(d);
        const forms::TwipRect goal = goalRect(d);
        std::vector<int> over, startRow;
        for (int n = 1; n <= level::kCellCount; ++n) {
            const forms::TwipRect played{rects[n]->left, rects[n]->top, level::kCellSize,
                                         level::kCellSize};
            if (intersects(played, goal)) over.push_back(n);
            if (rects[n]->top == d.start.top) startRow.push_back(n);
        }
        QCOMPARE(over, sorted(lists.overGoal));
        QCOMPARE(startRow, sorted(lists.startRow));
        // The success position lies on the goal, clear of every cell.
        const forms::TwipRect there{d.success.left, d.success.top, d.characterSize.width,
                                    d.characterSize.height};
        QVERIFY(intersects(there, goal));
        for (int n = 1; n <= level::kCellCount; ++n)
            QVERIFY2(!intersects(there, {rects[n]->left, rects[n]->top, level::kCellSize,
                                         level::kCellSize}),
                     qPrintable(QStringLiteral("Label%1").arg(n)));
    }

    void the_window_stacks_every_control_once_data() { addLevelRows(); }
    void the_window_stacks_every_control_once() {
        QFETCH(int, level);
        app::Windows windows;
        forms::Form& w = *windows.level(level);
        w.show();
        const std::vector<QString> order = level::stackingNames(levels::design(level)->stacking);
        std::set<QString> named(order.begin(), order.end());
        QCOMPARE(named.size(), order.size());
        QCOMPARE(w.controls().size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) QCOMPARE(w.controls()[i]->name(), order[i]);
        // The loaded cells are 615 square, each on its own place.
        std::set<std::pair<int, int>> corners;
        for (int n = 1; n <= level::kCellCount; ++n) {
            const forms::Control& cell = *w.find(QStringLiteral("Label%1").arg(n));
            QCOMPARE(cell.width(), level::kCellSize);
            QCOMPARE(cell.height(), level::kCellSize);
            QVERIFY(corners.insert({cell.left(), cell.top()}).second);
        }
    }
};

QTEST_MAIN(LevelDataTest)
#include "test_level_data.moc"
