#pragma once
// A fresh run of the game for one test, the moves a child makes on a level,
// and the checks that several levels' tests make after them.

#include "app/menu.h"
#include "app/windows.h"
#include "assets/art.h"
#include "driver.h"
#include "field.h"
#include "level/level_window.h"
#include "level/tour.h"

#include <QMetaType>
#include <QObject>
#include <memory>
#include <set>
#include <vector>

namespace level {
class TwoPathLevelWindow;
}

namespace testing {

// The random tour's state, which every window's tour button moves on.
namespace Module1 = level::Module1;

// A level as a child would name it: "frog 3" (level 3), "bunny 2" (level 13).
QString levelName(int level);

// Where the character stands, as the designs say it: Top, then Left.
struct Place {
    int top;
    int left;
    friend bool operator==(Place a, Place b) { return a.top == b.top && a.left == b.left; }
};
Place placeOf(const level::LevelWindow& w);
char* toString(const Place& p); // for QCOMPARE

// Where the characters stand, as the designs say it.
inline constexpr Place kFrogHome{600, 360};
inline constexpr Place kInThePond{6240, 8040};
inline constexpr Place kBunnyHome{3120, 10800};
inline constexpr Place kOnTheCarrots{240, 840};
inline constexpr Place kOnTheStrawberries{1920, 1320};
inline constexpr Place kOnThePear{4320, 1080};
inline constexpr Place kOnTheApple{6120, 960};
inline constexpr Place kBunnyOnLabel1{3080, 10440}; // Label1 stands at (17, 6) in every bunny level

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
    // The window object of frog level 10 or 11, which offer two paths.
    level::TwoPathLevelWindow& twoPathLevel(int k);
    // Shows level k as a button would, and returns it.
    level::LevelWindow& open(int k);
    // Shows level k and, in frog level 10 or 11, chooses path `choice` ("A" or
    // "B"), as a child does before playing.
    level::LevelWindow& play(int k, const QString& choice = QStringLiteral("A"));

    // Clicks each cell once: a blank cell turns green.
    void clickCells(level::LevelWindow& w, const std::vector<int>& labels);
    // Picks the character up with `button`, moves through `through` and
    // releases at the last point.
    void dragCharacter(level::LevelWindow& w, const std::vector<TwipPoint>& through,
                       Qt::MouseButton button = Qt::LeftButton);
    // Picks the character up and drops it at once at `at`.
    void dropAt(level::LevelWindow& w, TwipPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Picks the character up, passes over the centres of `cells` in turn and
    // releases at `end`.
    void dragOver(level::LevelWindow& w, const std::vector<int>& cells, TwipPoint end,
                  Qt::MouseButton button = Qt::LeftButton);
    // Drags the character over `cells` onto `end`, checking that it hides and
    // that each cell turns green as the pointer reaches it.
    void paintAlong(level::LevelWindow& w, const std::vector<int>& cells, TwipPoint end);
    // Clicks the choice "A" or "B" of a two-path window; nothing for "".
    void choosePath(level::LevelWindow& w, const QString& choice);

    // The loaded windows' names, e.g. {"Form1"}.
    QStringList loadedWindows() const;
};

// A test class whose every test function gets a fresh run of the game.
class GameTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<Game> game;

private slots:
    void init() { game = std::make_unique<Game>(); }
    void cleanup() { game.reset(); }
};

// The point of `control` that a child would aim at, or `at` when `control` is "".
TwipPoint pointOf(const forms::Form& w, const QString& control, TwipPoint at);
// A point of the level's goal, the picture whose drop runs the check: the
// pond, or the bunny level's fruit.
TwipPoint goalPoint(const level::LevelWindow& w);
// The centres of cells `from` .. `to`, in label order.
std::vector<TwipPoint> cellCentres(const level::LevelWindow& w, int from, int to);
std::vector<TwipPoint> cellCentres(const level::LevelWindow& w, const std::vector<int>& labels);
// A point of a control's rectangle that no other visible control covers.
TwipPoint uncoveredPoint(const forms::Control& c);

// Where the frog is, as a child would say it: "start", "pond", "hidden", the
// name of the cell it stands on, or "top,left".
QString spotOf(const level::LevelWindow& w);
// A count of a two-path window as a number, -1 while it holds no value.
int held(const level::Count16& count);

// Every cell green exactly when `green` names it.
void compareGreen(const level::LevelWindow& w, const std::set<int>& green);
// Every cell green when `green` names it, and blank when it does not.
void compareColours(const level::LevelWindow& w, const std::vector<int>& green);
// All 107 cells as loaded: 615 twips square, without a caption.
void compareLoadedCells(const level::LevelWindow& w);

// A picture of a window as designed: ImageN, its rectangle and its drawing.
struct Picture {
    int image;
    forms::TwipRect rect;
    assets::Art art;
};
// Each picture where designed, with its drawing, stretched to its rectangle.
void comparePictures(const level::LevelWindow& w, const std::vector<Picture>& pictures);
// The ten level buttons of bunny levels 5 to 11 in two rows of five, with
// `captions`; the caption k opens bunny level k, which is level k + 11.
void compareBunnyLevelButtons(const level::LevelWindow& w, const QStringList& captions);
// The heading and the clear, menu and tour buttons where bunny levels 5 to 11 put them.
void compareBunnyHeadingAndButtons(const level::LevelWindow& w);

} // namespace testing

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(testing::Place)
Q_DECLARE_METATYPE(testing::TwipPoint)
