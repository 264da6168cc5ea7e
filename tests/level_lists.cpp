#include "level_lists.h"

#include <algorithm>

namespace level_lists {
namespace {

std::vector<LevelLists>& all() {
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

std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int n = from; n <= to; ++n) r.push_back(n);
    return r;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace level_lists
