#pragma once
// A level's field and window taken apart for the checks: lists of labels, the
// cells as squares with their neighbours, the path's turns, forks, dead ends
// and decoy groups, the stacking order of the controls and where they overlap.

#include "level/level_design.h"
#include "level/level_window.h"

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace testing {

// --- lists of labels ---

// Labels from .. to, both included.
std::vector<int> labels(int from, int to);
// a, then b.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b);
// a, then b, for lists written as sums: labels(1, 40) + {42, 43}.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b);
// v without the labels in `gone`, in its own order.
std::vector<int> without(std::vector<int> v, const std::vector<int>& gone);
// The labels of v as a set.
std::set<int> setOf(const std::vector<int>& v);
// v in ascending order.
std::vector<int> sorted(std::vector<int> v);
// Cells written as the tables write them: "56-93 39-55 100".
std::vector<int> cellsOf(const QString& text);

// --- the field as squares and neighbours ---

using Square = std::pair<int, int>; // column, row

// Each cell's square and the cells beside it (sharing an edge, not a corner).
struct FieldMap {
    std::map<int, Square> squares;
    std::map<int, std::set<int>> neighbours;
    bool adjacent(int a, int b) const { return neighbours.at(a).count(b) > 0; }
};

// The field as the design's grid writes it.
FieldMap fieldOfGrid(const level::LevelDesign& d);
// The cells where the window puts them, on squares of 600 twips from (240, 480);
// a cell off those squares is left out.
FieldMap fieldOfCells(const level::LevelDesign& d);

// The cells by how many neighbours they have, each list in label order.
std::map<int, std::vector<int>> cellsByNeighbourCount(const FieldMap& f);
// How many pairs of neighbours the field holds.
int neighbourPairs(const FieldMap& f);
// The path cells (Label2 .. Label n-1) where the path turns a corner.
std::set<int> pathTurns(const FieldMap& f, int pathLength);
// The decoys in groups of neighbouring cells, each with the path cells it touches.
std::map<std::set<int>, std::set<int>> decoyGroups(const FieldMap& f, int pathLength);

// All 107 cells on squares of their own, in columns 0 to 18 and rows 1 to 12.
void compareCellsOnTheGrid(const FieldMap& f);
// Each cell of `path` beside the next one and beside no other: no short cut.
void compareNoShortCut(const FieldMap& f, const std::vector<int>& path);
// Each cell of `cells` beside the next one.
void compareChain(const FieldMap& f, const std::vector<int>& cells);

// --- the window's controls ---

// The controls' names in stacking order, top first.
QStringList stackingOrder(const forms::Form& w);
// "Label<from>" .. "Label<to>", counting down when `from` is the larger.
QStringList labelNames(int from, int to);
// Whether a control name is one of the 107 cells.
bool isCell(const QString& name);
// How many twips squared two rectangles share.
int overlapArea(const forms::TwipRect& a, const forms::TwipRect& b);
// Where a cell and another control overlap: "Image3 Label41" -> twips squared.
std::map<QString, int> cellOverlaps(const level::LevelWindow& w);
// Where two controls overlap, but two cells: "Label121 Label112" (the upper
// one first) -> twips squared.
std::map<QString, int> controlOverlaps(const forms::Form& w);

} // namespace testing
