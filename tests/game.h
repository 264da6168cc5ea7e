#pragma once
// A fresh run of the game for one test, and the moves a child makes on a level.

#include "app/windows.h"
#include "driver.h"
#include "level/level_window.h"

#include <vector>

namespace testing {

// One run of the game: new window objects, the tour at 0, and a program end
// that is counted instead of quitting.
class Game {
public:
    Game();
    ~Game();

    app::Windows windows;
    Mouse mouse;
    int ends = 0; // how often the last window went

    // The window object of level k (whether loaded or not).
    level::LevelWindow& level(int k);
    // Shows level k as a button would, and returns it.
    level::LevelWindow& open(int k);

    // Clicks each cell once: a blank cell turns green.
    void clickCells(level::LevelWindow& w, const std::vector<int>& labels);
    // Picks the character up with `button`, moves through `through` and
    // releases at the last point.
    void dragCharacter(level::LevelWindow& w, const std::vector<TwipPoint>& through,
                       Qt::MouseButton button = Qt::LeftButton);
    // Picks the character up and drops it at once at `at`.
    void dropAt(level::LevelWindow& w, TwipPoint at, Qt::MouseButton button = Qt::LeftButton);

    // The loaded windows' names, e.g. {"Form1"}.
    QStringList loadedWindows() const;
};

// Where the character stands, as the designs say it: Top, then Left.
struct Place {
    int top;
    int left;
    friend bool operator==(Place a, Place b) { return a.top == b.top && a.left == b.left; }
};
Place placeOf(const level::LevelWindow& w);
char* toString(const Place& p); // for QCOMPARE

// The centres of cells `from` .. `to`, in label order.
std::vector<TwipPoint> cellCentres(const level::LevelWindow& w, int from, int to);
std::vector<TwipPoint> cellCentres(const level::LevelWindow& w, const std::vector<int>& labels);
// Labels from .. to, both included.
std::vector<int> labels(int from, int to);
// a, then b.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b);
// A point of a control's rectangle that no other visible control covers.
TwipPoint uncoveredPoint(const forms::Control& c);

} // namespace testing
