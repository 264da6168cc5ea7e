// Every level's design data held against the level's own description: the
// field re-derived from its grid (neighbours, forks, dead ends, the course of
// the path), the cells over the goal and on the start's row, and the window
// it builds. A new level adds its lists under level_lists/.

#include "app/windows.h"
#include "field.h"
#include "level/level_design.h"
#include "level/level_window.h"
#include "level_lists.h"
#include "levels/levels.h"

#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

using level::FieldGrid;
using level::LevelDesign;
using testing::cellsByNeighbourCount;
using testing::compareChain;
using testing::compareNoShortCut;
using testing::FieldMap;
using testing::fieldOfGrid;
using testing::labels;
using testing::sorted;

namespace {

using namespace level_lists;

// Searches the registered lists in order and returns the first whose level matches; a level with
// no lists ends the whole run through qFatal instead of failing one row.
const LevelLists& listsOf(int level) {
    for (const LevelLists& l : registeredLevels())
        if (l.level == level) return l;
    qFatal("no lists for level %d", level);
}

// Overlap on both axes with strict comparisons, so rectangles that only share an edge do not
// count: a cell at left 0 with width 615 and a goal at left 615 gives 615 < 615, which is false.
bool intersects(const forms::TwipRect& a, const forms::TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// A frog level's goal is always its pond, whatever `goal` holds; otherwise `goal` picks an entry
// of `fruits`, and Apple, like any value the switch does not list, takes index 3.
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

} // namespace

// Each slot has a `_data` twin that calls addLevelRows, so every check runs once per registered
// level, one row named after that level's window.
class LevelDataTest : public QObject {
    Q_OBJECT

    static void addLevelRows() {
        QTest::addColumn<int>("level");
        // Rows come only from the registered lists, so a level without lists under level_lists/ is
        // never checked here.
        for (const LevelLists& l : registeredLevels())
            QTest::newRow(qPrintable(level::windowName(l.level))) << l.level;
    }

private slots:
    void the_field_holds_107_cells_on_their_own_squares_data() { addLevelRows(); }
    void the_field_holds_107_cells_on_their_own_squares() {
        QFETCH(int, level);
        const LevelDesign& d = *levels::design(level);
        const FieldGrid grid = level::parseField(d.field);
        // Counts how often each label stands in the parsed grid; a zero entry is an empty square
        // and is skipped.
        std::map<int, int> seen;
        for (const auto& row : grid.rows)
            for (int label : row)
                if (label) ++seen[label];
        // Together with the range and count checks below, this proves each label from 1 to
        // kCellCount appears exactly once.
        QCOMPARE(int(seen.size()), level::kCellCount);
        for (const auto& [label, count] : seen) {
            QVERIFY2(label >= 1 && label <= level::kCellCount, qPrintable(QString::number(label)));
            QVERIFY2(count == 1, qPrintable(QStringLiteral("Label%1 twice").arg(label)));
        }
        // A cell designed to another size still stands on its own square.
        const auto rects = level::cellRects(d);
        const FieldMap f = fieldOfGrid(d);
        // A departure's corner must be the grid square's corner: a cell in column 2, row 1 must
        // have left = field.left + 2 * kPitch and top = field.top + kPitch.
        for (const level::CellDeparture& dep : d.cellDepartures) {
            const auto [c, r] = f.squares.at(dep.label);
            QCOMPARE(dep.rect.left, d.field.left + level::kPitch * c);
            QCOMPARE(dep.rect.top, d.field.top + level::kPitch * r);
        }
        // cellRects is indexed by label, so each of 1..kCellCount must have a rectangle, and the
        // full kCellSize square must lie inside the client area.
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
        // Each Turn is a corner of the course and carries the label reached there; `label` counts
        // squares walked so far.
        for (std::size_t t = 0; t < lists.course.size(); ++t) {
            const Turn& to = lists.course[t];
            // For the first corner, `from` equals `to`, so steps is 0 and the inner loop runs
            // once, placing Label 1 on the first corner itself.
            const Turn from = t == 0 ? to : lists.course[t - 1];
            QVERIFY2(from.left == to.left || from.top == to.top, "a run is straight");
            // The run is straight, so one of the two differences is zero and the other, in
            // pitches, is the number of squares it advances.
            const int steps = std::max(std::abs(to.left - from.left), std::abs(to.top - from.top)) /
                              level::kPitch;
            // Later runs start at s = 1 so the corner shared with the previous run is not counted
            // twice.
            for (int s = t == 0 ? 0 : 1; s <= steps; ++s) {
                ++label;
                // The distance is split into equal steps: from left 0 to 3 * kPitch gives steps 3,
                // and s = 2 gives 2 * kPitch; max(steps, 1) avoids dividing by zero on the first
                // corner.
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
            // The count after a run must equal the label the course names at its end corner.
            QCOMPARE(label, to.label);
        }
        // The course must stop exactly at the path's last cell.
        QCOMPARE(label, d.pathLength);

        // Each path cell touches the next, and no other path cell: no short cut.
        compareNoShortCut(fieldOfGrid(d), labels(1, d.pathLength));
    }

    void forks_and_dead_ends_data() { addLevelRows(); }
    void forks_and_dead_ends() {
        QFETCH(int, level);
        const LevelLists& lists = listsOf(level);
        const FieldMap f = fieldOfGrid(*levels::design(level));
        // Maps a neighbour count to the cells having that many neighbours in the grid.
        std::map<int, std::vector<int>> byCount = cellsByNeighbourCount(f);
        // A cell without a neighbour stands in the decoy runs as a run of its own.
        std::vector<int> lone;
        for (const std::vector<int>& run : lists.branches)
            if (run.size() == 1) lone.push_back(run.front());
        QCOMPARE(sorted(byCount[0]), sorted(lone));
        QCOMPARE(sorted(byCount[1]), sorted(lists.deadEnds));
        QCOMPARE(sorted(byCount[3]), sorted(lists.forks));
        QCOMPARE(sorted(byCount[4]), sorted(lists.crossings));

        // The decoys run as described, and with the path they make up the field.
        std::set<int> covered;
        // A set, so path and decoy cells may be listed more than once; only their union must reach
        // every one of the kCellCount cells.
        for (int n = 1; n <= levels::design(level)->pathLength; ++n) covered.insert(n);
        for (const std::vector<int>& run : lists.branches) {
            covered.insert(run.begin(), run.end());
            compareChain(f, run);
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
            // The played square is always kCellSize wide, so the check uses that size rather than
            // any departure rect's own size.
            const forms::TwipRect played{rects[n]->left, rects[n]->top, level::kCellSize,
                                         level::kCellSize};
            if (intersects(played, goal)) over.push_back(n);
            // The start row is matched on exact top equality with the start position.
            if (rects[n]->top == d.start.top) startRow.push_back(n);
        }
        // `over` and `startRow` are built in ascending label order, so the lists are sorted before
        // comparing.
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
        // A fresh Windows per row, so no level's state carries into another row.
        app::Windows windows;
        forms::Form& w = *windows.level(level);
        w.show();
        const std::vector<QString> order = level::stackingNames(levels::design(level)->stacking);
        std::set<QString> named(order.begin(), order.end());
        // Equal sizes of the set and the list prove the stacking names are unique before they are
        // matched to the controls index by index.
        QCOMPARE(named.size(), order.size());
        QCOMPARE(w.controls().size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) QCOMPARE(w.controls()[i]->name(), order[i]);
        // The loaded cells are 615 square, each on its own place.
        std::set<std::pair<int, int>> corners;
        for (int n = 1; n <= level::kCellCount; ++n) {
            const forms::Control& cell = *w.find(QStringLiteral("Label%1").arg(n));
            QCOMPARE(cell.width(), level::kCellSize);
            QCOMPARE(cell.height(), level::kCellSize);
            // insert's `second` is false on a repeated corner, so two cells on one place fail
            // here.
            QVERIFY(corners.insert({cell.left(), cell.top()}).second);
        }
    }
};

QTEST_MAIN(LevelDataTest)
#include "test_level_data.moc"
