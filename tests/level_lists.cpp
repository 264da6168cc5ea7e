/*
 * Gathers each registering file's level lists in one shared static vector, kept sorted by level
 * number, which registeredLevels returns.
 */
#include "level_lists.h"

#include <algorithm>

namespace level_lists {
namespace {

std::vector<LevelLists>& all() {
    // A function-local static is built on first use, so registrations from other files' static
    // initialisers find it ready.
    static std::vector<LevelLists> levels;
    return levels;
}

} // namespace

bool registerLevels(std::vector<LevelLists> levels) {
    for (LevelLists& l : levels) all().push_back(std::move(l));
    std::sort(all().begin(), all().end(),
              [](const LevelLists& a, const LevelLists& b) { return a.level < b.level; });
    return true;
}

const std::vector<LevelLists>& registeredLevels() { return all(); }

} // namespace level_lists
