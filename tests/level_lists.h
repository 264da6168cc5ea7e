#pragma once
// What a level's own description says of its field, for the level data test:
// the course of the path, its forks and dead ends, the cells over the goal and
// on the start's row, and the decoy branches. Each file under level_lists/
// registers the lists of its levels.

#include "field.h"

#include <vector>

namespace level_lists {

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
    // path cell or a fork) where it leaves one; a cell without any neighbour
    // is a run of its own.
    std::vector<std::vector<int>> branches;
};

// Adds levels to the test; returns a value to initialise a static with.
bool registerLevels(std::vector<LevelLists> levels);
// Every registered level, by level number.
const std::vector<LevelLists>& registeredLevels();

// from .. to, both included; a, then b.
inline std::vector<int> range(int from, int to) { return testing::labels(from, to); }
using testing::operator+;

} // namespace level_lists
