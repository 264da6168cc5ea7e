// What every level window does alike, played with the mouse on all 22 levels:
// one table per behaviour, one row per level and case, each row with the
// level's own path, goal, places and buttons. What a level does differently
// is tested in the file of its group.

#include "game.h"
#include "level/two_path_level_window.h"

#include <QtTest>
#include <set>

using level::kBlank;
using level::kPath;
using level::LevelWindow;
using namespace testing;

namespace {

// Where the characters stand, as the designs say it.
constexpr Place kFrogHome{600, 360};
constexpr Place kInThePond{6240, 8040};
constexpr Place kBunnyHome{3120, 10800};
constexpr Place kOnTheCarrots{240, 840};
constexpr Place kOnTheStrawberries{1920, 1320};
constexpr Place kOnThePear{4320, 1080};
constexpr Place kOnTheApple{6120, 960};
constexpr Place kBunnyOnLabel1{3080, 10440}; // Label1 stands at (17, 6) in every bunny level

// Points of the bunny windows, on whole pixels so that the twips read back are these.
constexpr TwipPoint kCarrots{1080, 1200};          // below the title band
constexpr TwipPoint kCarrotsUnderTitle{1080, 600}; // the title band's lowest pixel row

Place homeOf(int level) { return level <= 11 ? kFrogHome : kBunnyHome; }

// A row of a table whose first column is the level: "frog 3: what".
QTestData& levelRow(int level, const QString& what) {
    return QTest::newRow(qPrintable(levelName(level) + QStringLiteral(": ") + what)) << level;
}

const level::TwoPathLevelWindow* twoPaths(const LevelWindow& w) {
    return dynamic_cast<const level::TwoPathLevelWindow*>(&w);
}

} // namespace

class LevelsTest : public GameTest {
    Q_OBJECT

private slots:
    // --- the whole path in one drag ------------------------------------------

    // One drag from the character along `path` onto the goal: each cell turns
    // green as the pointer reaches it, and the check puts the character on the
    // goal. Picked up there and let go at once, it lands on the goal again;
    // dragged back along the path with the right button, it goes home and
    // leaves the field blank. In frog levels 10 and 11 the child first
    // chooses path `choice`, and a success hands the choice back.
    void a_child_paints_the_path_to_the_goal_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<std::vector<int>>("path");
        QTest::addColumn<Place>("place");
        auto row = [](int level, const QString& what) -> QTestData& {
            return levelRow(level, what) << (what.startsWith("path B") ? "B" : "A");
        };
        // clang-format off
        row(1, "path")   << labels(1, 43)        << kInThePond;
        row(2, "path")   << labels(1, 41)        << kInThePond;
        row(3, "path")   << labels(1, 45)        << kInThePond;
        row(4, "path")   << labels(1, 59)        << kInThePond;
        row(5, "path")   << labels(1, 61)        << kInThePond;
        row(6, "path")   << labels(1, 61)        << kInThePond;
        row(7, "path")   << labels(1, 61)        << kInThePond;
        row(8, "path")   << labels(1, 75)        << kInThePond;
        row(9, "path")   << labels(1, 55)        << kInThePond;
        row(10, "path A") << labels(1, 55)       << kInThePond;
        row(10, "path B") << cellsOf("56-93 39-55") << kInThePond;
        row(11, "path A") << labels(1, 55)       << kInThePond;
        row(11, "path B") << cellsOf("56-97 39-55") << kInThePond;
        row(12, "path")  << labels(1, 44)        << kOnTheCarrots;
        row(13, "path")  << labels(1, 44)        << kOnTheCarrots;
        row(14, "path")  << labels(1, 44)        << kOnTheCarrots;
        row(15, "path")  << labels(1, 42)        << kOnTheCarrots;
        row(16, "path")  << labels(1, 45)        << kOnTheStrawberries;
        row(17, "path")  << labels(1, 45)        << kOnTheStrawberries;
        row(18, "path")  << labels(1, 41)        << kOnThePear;
        row(19, "path")  << labels(1, 43)        << kOnThePear;
        row(20, "path")  << labels(1, 46)        << kOnTheApple;
        row(21, "path")  << labels(1, 46)        << kOnTheApple;
        row(22, "path")  << labels(1, 46)        << kOnTheApple;
        // clang-format on
    }
    void a_child_paints_the_path_to_the_goal() {
        QFETCH(int, level);
        QFETCH(QString, choice);
        QFETCH(std::vector<int>, path);
        QFETCH(Place, place);
        LevelWindow& w = game->play(level, choice);
        const TwipPoint goal = goalPoint(w);
        game->paintAlong(w, path, goal);
        QCOMPARE(placeOf(w), place);
        QVERIFY(w.Image(2).visible());
        compareColours(w, path);
        QVERIFY(w.printedLines().isEmpty());
        QCOMPARE(game->loadedWindows(), QStringList{w.name()});
        if (const auto* two = twoPaths(w)) {
            QCOMPARE(two->sceltaviandolo, choice == "A" ? 1.f : 2.f);
            QVERIFY(w.Label(124).enabled() && w.Label(125).enabled());
            QCOMPARE(w.Label(1).caption() + '/' + w.Label(56).caption(), QStringLiteral("A/B"));
            QVERIFY(w.Image(2).enabled());
            QCOMPARE(w.partenza, 0.f);
        }

        const TwipPoint here = uncoveredPoint(w.Image(2));
        game->mouse.press(w, here);
        game->mouse.release(w, here);
        QCOMPARE(placeOf(w), place);
        QVERIFY(w.Image(2).visible());

        game->dragOver(w, std::vector<int>(path.rbegin(), path.rend()), goal, Qt::RightButton);
        QCOMPARE(placeOf(w), homeOf(level));
        compareColours(w, {});
    }
};

QTEST_MAIN(LevelsTest)
#include "test_levels.moc"
