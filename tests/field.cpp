/*
 * Helpers that let the tests state a level's layout as label lists and check it. A field is turned
 * into a FieldMap of squares and edge neighbours, either from the design's grid or from where the
 * window puts the cells. The path checks, turn finder and decoy grouping then all read that map.
 * The last helpers list a window's controls in stacking order and measure overlaps in twips
 * squared.
 */
#include "field.h"

#include "forms/control.h"

#include <QtTest>
#include <algorithm>
#include <cstdlib>

namespace testing {

// When from is greater than to the list is empty.
std::vector<int> labels(int from, int to) {
    std::vector<int> result;
    for (int n = from; n <= to; ++n) result.push_back(n);
    return result;
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    return join(std::move(a), b);
}

std::vector<int> without(std::vector<int> v, const std::vector<int>& gone) {
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](int n) { return std::count(gone.begin(), gone.end(), n) > 0; }),
            v.end());
    return v;
}

std::set<int> setOf(const std::vector<int>& v) { return {v.begin(), v.end()}; }

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Each space-separated part is one label or a from-to range: "100" splits into one end and gives
// {100}, "56-58" gives {56, 57, 58}. Parts keep the order they are written in, unsorted.
std::vector<int> cellsOf(const QString& text) {
    std::vector<int> cells;
    for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split('-');
        cells = join(cells, labels(ends.first().toInt(), ends.last().toInt()));
    }
    return cells;
}

FieldMap fieldOfGrid(const level::LevelDesign& d) {
    FieldMap f;
    const level::FieldGrid grid = level::parseField(d.field);
    for (int r = 0; r < int(grid.rows.size()); ++r)
        for (int c = 0; c < int(grid.rows[r].size()); ++c)
            if (const int label = grid.rows[r][c]) f.squares[label] = {c, grid.firstRow + r};
    for (const auto& [label, at] : f.squares) {
        // operator[] adds an empty set, so a cell with no neighbours is still listed and
        // adjacent() can look it up.
        f.neighbours[label];
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (const int n = grid.at(at.first + dc, at.second + dr)) f.neighbours[label].insert(n);
    }
    return f;
}

FieldMap fieldOfCells(const level::LevelDesign& d) {
    FieldMap f;
    const auto rects = level::cellRects(d);
    for (int n = 1; n <= level::kCellCount; ++n) {
        if (!rects[n]) continue;
        const forms::TwipRect r = *rects[n];
        // A cell at left 840, top 1080 gives (840-240)/600 = 1 and (1080-480)/600 = 1, so column
        // 1, row 1; any other offset leaves the cell out.
        if ((r.left - 240) % 600 == 0 && (r.top - 480) % 600 == 0)
            f.squares[n] = {(r.left - 240) / 600, (r.top - 480) / 600};
    }
    for (const auto& [a, sa] : f.squares) {
        f.neighbours[a];
        // Neighbours here are found by comparing every pair of squares: a column-plus-row distance
        // of exactly 1 shares an edge.
        for (const auto& [b, sb] : f.squares)
            if (std::abs(sa.first - sb.first) + std::abs(sa.second - sb.second) == 1)
                f.neighbours[a].insert(b);
    }
    return f;
}

std::map<int, std::vector<int>> cellsByNeighbourCount(const FieldMap& f) {
    std::map<int, std::vector<int>> byCount;
    for (const auto& [label, beside] : f.neighbours) byCount[int(beside.size())].push_back(label);
    return byCount;
}

int neighbourPairs(const FieldMap& f) {
    int ends = 0;
    for (const auto& [label, beside] : f.neighbours) ends += int(beside.size());
    // Every pair is counted once from each of its two cells, hence the halving.
    return ends / 2;
}

std::set<int> pathTurns(const FieldMap& f, int pathLength) {
    std::set<int> turns;
    // Every label from 1 to pathLength must have a square, or at() throws. A cell turns when the
    // cells before and after it differ in both column and row, e.g. (0,1) then (1,2).
    for (int n = 2; n < pathLength; ++n) {
        const Square before = f.squares.at(n - 1), after = f.squares.at(n + 1);
        if (before.first != after.first && before.second != after.second) turns.insert(n);
    }
    return turns;
}

std::map<std::set<int>, std::set<int>> decoyGroups(const FieldMap& f, int pathLength) {
    std::set<int> unseen = setOf(labels(pathLength + 1, level::kCellCount));
    std::map<std::set<int>, std::set<int>> groups;
    while (!unseen.empty()) {
        std::set<int> group, touches;
        // A depth-first flood fill seeded with the smallest decoy not yet placed in a group.
        std::vector<int> todo{*unseen.begin()};
        while (!todo.empty()) {
            const int n = todo.back();
            todo.pop_back();
            // erase returns 0 for a cell already taken, so each decoy joins exactly one group.
            if (!unseen.erase(n)) continue;
            group.insert(n);
            for (int m : f.neighbours.at(n)) {
                // Path cells are never walked into; they are only recorded as what the group
                // touches.
                if (m <= pathLength)
                    touches.insert(m);
                else
                    todo.push_back(m);
            }
        }
        groups[group] = touches;
    }
    return groups;
}

void compareCellsOnTheGrid(const FieldMap& f) {
    QCOMPARE(int(f.squares.size()), level::kCellCount);
    std::set<Square> distinct;
    for (const auto& [label, square] : f.squares) {
        distinct.insert(square);
        QVERIFY(square.first >= 0 && square.first <= 18);
        QVERIFY(square.second >= 1 && square.second <= 12);
    }
    // Equal counts of cells and distinct squares mean no two cells share a square.
    QCOMPARE(int(distinct.size()), level::kCellCount);
}

void compareNoShortCut(const FieldMap& f, const std::vector<int>& path) {
    for (std::size_t i = 0; i < path.size(); ++i)
        for (std::size_t j = i + 1; j < path.size(); ++j)
            QVERIFY2(f.adjacent(path[i], path[j]) == (j == i + 1),
                     qPrintable(QStringLiteral("Label%1 and Label%2").arg(path[i]).arg(path[j])));
}

void compareChain(const FieldMap& f, const std::vector<int>& cells) {
    for (std::size_t i = 0; i + 1 < cells.size(); ++i)
        QVERIFY2(f.adjacent(cells[i], cells[i + 1]),
                 qPrintable(QStringLiteral("Label%1 and Label%2").arg(cells[i]).arg(cells[i + 1])));
}

QStringList stackingOrder(const forms::Form& w) {
    QStringList order;
    for (const auto& c : w.controls()) order << c->name();
    return order;
}

QStringList labelNames(int from, int to) {
    QStringList names;
    // The step follows the direction from `from` to `to`; labelNames(3, 3) gives just "Label3".
    for (int n = from;; n += from <= to ? 1 : -1) {
        names << QStringLiteral("Label%1").arg(n);
        if (n == to) break;
    }
    return names;
}

bool isCell(const QString& name) {
    // Labels numbered above kCellCount, such as Label124, are other controls.
    return name.startsWith("Label") && name.mid(5).toInt() <= level::kCellCount;
}

int overlapArea(const forms::TwipRect& a, const forms::TwipRect& b) {
    // Rectangles that only touch, such as one ending at 600 and another starting at 600, give w =
    // 0 and so no overlap.
    const int w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const int h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

std::map<QString, int> cellOverlaps(const level::LevelWindow& w) {
    std::map<QString, int> overlaps;
    for (const auto& c : w.controls()) {
        if (isCell(c->name())) continue;
        for (int n = 1; n <= level::kCellCount; ++n)
            if (const int a = overlapArea(c->rect(), w.Label(n).rect()))
                overlaps[c->name() + " Label" + QString::number(n)] = a;
    }
    return overlaps;
}

std::map<QString, int> controlOverlaps(const forms::Form& w) {
    std::map<QString, int> overlaps;
    const auto& controls = w.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QString upper = controls[i]->name(), lower = controls[j]->name();
            // Only pairs of two cells are skipped; i comes before j, so the upper control's name
            // comes first.
            if (isCell(upper) && isCell(lower)) continue;
            if (const int a = overlapArea(controls[i]->rect(), controls[j]->rect()))
                overlaps[upper + " " + lower] = a;
        }
    return overlaps;
}

} // namespace testing
