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

// Points of the bunny windows, at the top-left corner of a pixel (read as 7
// twips further right and down).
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

// stagno and controllo, whichever kind of count the window keeps them in.
float stagnoOf(const LevelWindow& w) {
    const auto* two = twoPaths(w);
    return two ? float(held(two->stagno)) : w.stagno;
}
float controlloOf(const LevelWindow& w) {
    const auto* two = twoPaths(w);
    return two ? float(held(two->controllo)) : w.controllo;
}

} // namespace

class LevelsTest : public GameTest {
    Q_OBJECT

private slots:
    // --- the path check ------------------------------------------------------
    //
    // The cells `green` clicked green, the character dropped on the goal: the
    // check puts it at `place` and leaves its counts. verifica is set to -1
    // before the check, so -1 says the walk to the first gap did not run.
    // Frog levels 10 and 11 check the chosen path: see their own tests.

    void the_check_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rounds"); // checks in a row, each with the same outcome
        QTest::addColumn<std::vector<int>>("green");
        QTest::addColumn<Place>("place");
        QTest::addColumn<int>("stagno");
        QTest::addColumn<int>("controllo");
        QTest::addColumn<int>("controlloviandolo");
        QTest::addColumn<int>("verifica");
        auto row = [](int level, const QString& what, int rounds = 1) -> QTestData& {
            return levelRow(level, what) << rounds;
        };
        const std::vector<int> none;
        const Place onLastFrogCell{6600, 7080}; // Label43, 41, 45, 59, 61, 75 and 55 alike

        // clang-format off
        // Frog level 1: Label1 .. Label43, 64 decoys. Checks do not add up.
        row(1, "exactly the path: in the pond", 2)          << labels(1, 43)                               << kInThePond      << 43 << 43 << 43 << -1;
        row(1, "path and a decoy: on Label43", 2)           << join(labels(1, 43), {50})                   << onLastFrogCell  << 44 << 0  << 43 << -1;
        row(1, "gap at Label21: on it", 2)                  << join(join(labels(1, 20), labels(22, 43)), {60}) << Place{600, 9480} << 43 << 42 << 42 << 21;
        row(1, "all but Label1: on Label1", 2)              << labels(2, 43)                               << Place{600, 1080} << 42 << 0 << 42 << 1;
        row(1, "all but Label43, no decoy: on Label43", 2)  << labels(1, 42)                               << onLastFrogCell  << 42 << 0  << 42 << 43;
        row(1, "42 path cells and a decoy: on the gap", 2)  << join(labels(1, 42), {100})                  << onLastFrogCell  << 43 << 42 << 42 << 43;
        row(1, "nothing: home", 2)                          << none                                        << kFrogHome       << 0  << 0  << 0  << 1;
        row(1, "some decoys: home", 2)                      << labels(44, 60)                              << kFrogHome       << 17 << 0  << 0  << 1;
        row(1, "exactly 43 decoys: on Label1", 2)           << labels(44, 86)                              << Place{600, 1080} << 43 << 0 << 0  << 1;
        // Frog level 2: Label1 .. Label41, 66 decoys.
        row(2, "exactly the path: in the pond")             << labels(1, 41)                               << kInThePond      << 41 << 41 << 41 << -1;
        row(2, "path and a decoy: on Label41")              << labels(1, 41) + std::vector<int>{42}        << onLastFrogCell  << 42 << 0  << 41 << -1;
        row(2, "gap at Label11: on it")                     << without(labels(1, 60), {11})                << Place{1200, 4080} << 59 << 0 << 40 << 11;
        row(2, "gaps at Label5 and Label9: on the first in path order")
                                                            << without(labels(1, 41), {5, 9}) + std::vector<int>{70} << Place{1800, 2280} << 40 << 0 << 39 << 5;
        row(2, "nothing: home")                             << none                                        << kFrogHome       << 0  << 0  << 0  << 1;
        row(2, "40 decoys: home")                           << labels(42, 81)                              << kFrogHome       << 40 << 0  << 0  << 1;
        row(2, "exactly 41 decoys: on Label1")              << labels(42, 82)                              << Place{600, 1080} << 41 << 0 << 0  << 1;
        // Frog level 3: Label1 .. Label45, 62 decoys.
        row(3, "exactly the path: in the pond")             << labels(1, 45)                               << kInThePond      << 45 << 45 << 45 << -1;
        row(3, "path and a decoy: on Label45")              << labels(1, 45) + std::vector<int>{62}        << onLastFrogCell  << 46 << 0  << 45 << -1;
        row(3, "gap at Label40, one decoy instead: on it")  << without(labels(1, 45), {40}) + std::vector<int>{107} << Place{7200, 5880} << 45 << 44 << 44 << 40;
        row(3, "nothing: home")                             << none                                        << kFrogHome       << 0  << 0  << 0  << 1;
        row(3, "46 decoys: home")                           << labels(46, 91)                              << kFrogHome       << 46 << 0  << 0  << 1;
        row(3, "exactly 45 decoys: on Label1")              << labels(46, 90)                              << Place{600, 1080} << 45 << 0 << 0  << 1;
        // Frog level 4: Label1 .. Label59 below the frog, only 48 decoys.
        row(4, "exactly the path: in the pond")             << labels(1, 59)                               << kInThePond      << 59 << 59 << 59 << -1;
        row(4, "path and a decoy: on Label59")              << labels(1, 59) + std::vector<int>{107}       << onLastFrogCell  << 60 << 0  << 59 << -1;
        row(4, "gap at Label45: on it")                     << without(labels(1, 59), {45})                << Place{3600, 6480} << 58 << 0 << 58 << 45;
        row(4, "nothing: home")                             << none                                        << kFrogHome       << 0  << 0  << 0  << 1;
        row(4, "all 48 decoys: home")                       << labels(60, 107)                             << kFrogHome       << 48 << 0  << 0  << 1;
        row(4, "Label1 to Label11 and all decoys, 59 in all: on Label12")
                                                            << labels(1, 11) + labels(60, 107)             << Place{7800, 480} << 59 << 11 << 11 << 12;
        // clang-format on

        // Frog levels 5, 6 and 7: Label1 .. Label61, 46 decoys.
        const std::vector<int> path61 = labels(1, 61);
        for (int k : {5, 6, 7}) {
            // clang-format off
            row(k, "exactly the path: in the pond")          << path61                                     << kInThePond      << 61  << 61 << 61 << -1;
            row(k, "path and a decoy: on Label61")           << path61 + std::vector<int>{107}             << onLastFrogCell  << 62  << 0  << 61 << -1;
            row(k, "path and every decoy: on Label61")       << labels(1, 107)                             << onLastFrogCell  << 107 << 0  << 61 << -1;
            row(k, "nothing: home")                          << none                                       << kFrogHome       << 0   << 0  << 0  << 1;
            // 46 decoys can never make up 61 green cells.
            row(k, "every decoy and no path cell: home")     << labels(62, 107)                            << kFrogHome       << 46  << 0  << 0  << 1;
            // clang-format on
        }
        // The long side branch that leaves Label39 in frog levels 5 and 6.
        const std::vector<int> branchFrom39{89, 65, 80, 78,  77,  76, 75,
                                            74, 94, 95, 100, 101, 86, 84};
        // clang-format off
        // 61 green cells, one of them a decoy in place of Label45: the gap wins.
        row(5, "gap at Label45, a decoy instead: on it")     << without(path61, {45}) + std::vector<int>{62} << Place{3600, 7680} << 61 << 60 << 60 << 45;
        row(5, "gaps at Label20 and Label50: on the first")  << without(path61, {20, 50})                  << Place{2400, 3480} << 59 << 0 << 59 << 20;
        // Turning into the side branch at Label39 leaves Label40 blank.
        row(6, "Label1 to Label39 and the branch from Label39: on Label40")
                                                             << labels(1, 39) + branchFrom39               << Place{3000, 10080} << 53 << 0 << 39 << 40;
        row(6, "all but Label1: on Label1")                  << labels(2, 61)                              << Place{1200, 480} << 60 << 0 << 60 << 1;
        row(7, "Label1 to Label58: on Label59, over the pond's edge")
                                                             << labels(1, 58)                              << Place{6600, 5880} << 58 << 0 << 58 << 59;
        row(7, "the top-row pieces and the lone Label90: home")
                                                             << std::vector<int>{98, 85, 72, 68, 69, 90}   << kFrogHome       << 6  << 0  << 0  << 1;
        // Frog level 8: Label1 .. Label75, 32 decoys.
        row(8, "exactly the path: in the pond")              << cellsOf("1-75")                            << kInThePond      << 75  << 75 << 75 << -1;
        row(8, "path and Label102: on Label75")              << cellsOf("1-75 102")                        << onLastFrogCell  << 76  << 0  << 75 << -1;
        row(8, "all but Label40: on it")                     << cellsOf("1-39 41-107")                     << Place{1200, 10680} << 106 << 0 << 74 << 40;
        row(8, "all but Label1: on Label1")                  << cellsOf("2-75")                            << Place{1200, 480} << 74 << 0  << 74 << 1;
        row(8, "74 of the path and a decoy: on Label60")     << cellsOf("1-59 61-75 90")                   << Place{3600, 2280} << 75 << 74 << 74 << 60;
        row(8, "nothing: home")                              << none                                       << kFrogHome       << 0   << 0  << 0  << 1;
        row(8, "decoys only: home")                          << cellsOf("76-107")                          << kFrogHome       << 32  << 0  << 0  << 1;
        // Frog level 9: Label1 .. Label55, 52 decoys.
        row(9, "exactly the path: in the pond")              << cellsOf("1-55")                            << kInThePond      << 55  << 55 << 55 << -1;
        row(9, "path and Label74: on Label55")               << cellsOf("1-55 74")                         << onLastFrogCell  << 56  << 0  << 55 << -1;
        row(9, "Label55 blank: on it")                       << cellsOf("1-54")                            << onLastFrogCell  << 54  << 0  << 54 << 55;
        row(9, "all but Label1: on Label1")                  << cellsOf("2-107")                           << Place{600, 1080} << 106 << 0 << 54 << 1;
        row(9, "Label1 to Label45: on Label46")              << cellsOf("1-45")                            << Place{3600, 5880} << 45 << 0  << 45 << 46;
        row(9, "every decoy and 3 path cells: on Label4")    << cellsOf("1-3 56-107")                      << Place{600, 2880} << 55  << 3  << 3  << 4;
        row(9, "nothing: home")                              << none                                       << kFrogHome       << 0   << 0  << 0  << 1;
        // Bunny level 1: Label1 .. Label44, the carrots.
        row(12, "exactly the path: on the carrots")          << labels(1, 44)                              << kOnTheCarrots   << 44 << 44 << 44 << -1;
        row(12, "path and a decoy: on Label44")              << join(labels(1, 44), {107})                 << Place{680, 240} << 45 << 0  << 44 << -1;
        row(12, "Label11 blank: on it")                      << labels(1, 10)                              << Place{80, 9840} << 10 << 0  << 10 << 11;
        row(12, "Label11 blank, decoys green: on it")        << join(join(labels(1, 10), labels(12, 44)), {60, 87}) << Place{80, 9840} << 45 << 0 << 43 << 11;
        row(12, "43 path cells and a decoy: on Label44")     << join(labels(1, 43), {45})                  << Place{680, 240} << 44 << 43 << 43 << 44;
        row(12, "nothing: home")                             << none                                       << kBunnyHome      << 0  << 0  << 0  << 1;
        row(12, "some decoys: home")                         << labels(45, 60)                             << kBunnyHome      << 16 << 0  << 0  << 1;
        row(12, "exactly 44 decoys: on Label1")              << labels(45, 88)                             << kBunnyOnLabel1  << 44 << 0  << 0  << 1;
        // clang-format on

        // Bunny levels 2, 3 and 4: the carrots; the last path cell stands at (0, 2).
        const Place onLastCarrotsCell{680, 240};
        // clang-format off
        // Bunny level 2: Label1 .. Label44, 63 decoys.
        row(13, "exactly the path: on the carrots")          << labels(1, 44)                              << kOnTheCarrots   << 44  << 44 << 44 << -1;
        row(13, "path and a decoy: on Label44")              << join(labels(1, 44), {45})                  << onLastCarrotsCell << 45 << 0 << 44 << -1;
        row(13, "every cell: on Label44")                    << labels(1, 107)                             << onLastCarrotsCell << 107 << 0 << 44 << -1;
        row(13, "all but Label1: on it")                     << labels(2, 44)                              << kBunnyOnLabel1  << 43  << 0  << 43 << 1;
        row(13, "gap at Label20, decoys green: on it")       << join(without(labels(1, 44), {20}), {66, 67, 68}) << Place{6680, 3840} << 46 << 0 << 43 << 20;
        row(13, "gaps at Label30 and Label9: on Label9")     << without(labels(1, 44), {9, 30})            << Place{5480, 9240} << 42 << 0 << 42 << 9;
        row(13, "43 path cells and a decoy: on the missing one, Label29")
                                                             << join(without(labels(1, 44), {29}), {80})   << Place{3680, 1440} << 44 << 43 << 43 << 29;
        row(13, "nothing: home")                             << none                                       << kBunnyHome      << 0   << 0  << 0  << 1;
        row(13, "exactly 44 decoys: on Label1")              << labels(45, 88)                             << kBunnyOnLabel1  << 44  << 0  << 0  << 1;
        row(13, "43 decoys: home")                           << labels(45, 87)                             << kBunnyHome      << 43  << 0  << 0  << 1;
        row(13, "45 decoys: home")                           << labels(45, 89)                             << kBunnyHome      << 45  << 0  << 0  << 1;
        // Bunny level 3: Label1 .. Label44 on a field of its own.
        row(14, "exactly the path: on the carrots")          << labels(1, 44)                              << kOnTheCarrots   << 44  << 44 << 44 << -1;
        row(14, "path and a decoy: on Label44")              << join(labels(1, 44), {107})                 << onLastCarrotsCell << 45 << 0 << 44 << -1;
        row(14, "Label1 to Label43: on Label44, as with decoys")
                                                             << labels(1, 43)                              << onLastCarrotsCell << 43 << 0 << 43 << 44;
        row(14, "the detour below instead of Label24 to Label26: on Label24")
                                                             << join(without(labels(1, 44), {24, 25, 26}), {93, 75, 72, 71, 70, 69, 91, 76, 105, 104, 103, 102, 96})
                                                             << Place{6080, 5640} << 54 << 0 << 41 << 24;
        row(14, "Label30 left out, a decoy instead: on Label30")
                                                             << join(without(labels(1, 44), {30}), {45})   << Place{3680, 4440} << 44 << 43 << 43 << 30;
        row(14, "gap at Label7, column 18: on it")           << labels(1, 6)                               << Place{4880, 11040} << 6 << 0 << 6  << 7;
        row(14, "nothing: home")                             << none                                       << kBunnyHome      << 0   << 0  << 0  << 1;
        row(14, "exactly 44 decoys: on Label1")              << labels(64, 107)                            << kBunnyOnLabel1  << 44  << 0  << 0  << 1;
        row(14, "45 decoys: home")                           << labels(63, 107)                            << kBunnyHome      << 45  << 0  << 0  << 1;
        // Bunny level 4: the same check on a path of 42 cells, Label1 .. Label42.
        row(15, "exactly the 42 path cells: on the carrots") << labels(1, 42)                              << kOnTheCarrots   << 42  << 42 << 42 << -1;
        row(15, "path and Label43: on Label42")              << labels(1, 43)                              << onLastCarrotsCell << 43 << 0 << 42 << -1;
        row(15, "the first 44 cells: on Label42")            << labels(1, 44)                              << onLastCarrotsCell << 44 << 0 << 42 << -1;
        row(15, "every cell: on Label42")                    << labels(1, 107)                             << onLastCarrotsCell << 107 << 0 << 42 << -1;
        row(15, "Label41 left out, Label43 and Label44 in: on Label41")
                                                             << join(labels(1, 40), {42, 43, 44})          << Place{680, 840} << 43  << 0  << 41 << 41;
        row(15, "Label1 to Label40, Label43 and Label44: on Label41")
                                                             << join(labels(1, 40), {43, 44})              << Place{680, 840} << 42  << 40 << 40 << 41;
        row(15, "only Label1: on Label2")                    << std::vector<int>{1}                        << Place{3680, 10440} << 1 << 0 << 1  << 2;
        row(15, "nothing: home")                             << none                                       << kBunnyHome      << 0   << 0  << 0  << 1;
        row(15, "exactly 42 decoys: on Label1")              << labels(43, 84)                             << kBunnyOnLabel1  << 42  << 0  << 0  << 1;
        row(15, "41 decoys: home")                           << labels(43, 83)                             << kBunnyHome      << 41  << 0  << 0  << 1;
        row(15, "44 decoys: home")                           << labels(43, 86)                             << kBunnyHome      << 44  << 0  << 0  << 1;
        // clang-format on

        // Bunny levels 5 and 6: Label1 .. Label45, the strawberries.
        const std::vector<int> path45 = labels(1, 45);
        const Place onLabel45{2480, 240};
        for (int k : {16, 17}) {
            // clang-format off
            row(k, "exactly the path: on the strawberries")  << path45                                     << kOnTheStrawberries << 45 << 45 << 45 << -1;
            row(k, "path and a decoy: on Label45")           << join(path45, {107})                        << onLabel45       << 46 << 0  << 45 << -1;
            row(k, "nothing: home")                          << none                                       << kBunnyHome      << 0  << 0  << 0  << 1;
            row(k, "46 decoys: home")                        << labels(46, 91)                             << kBunnyHome      << 46 << 0  << 0  << 1;
            row(k, "exactly 45 decoys: on Label1, the first gap")
                                                             << labels(46, 90)                             << kBunnyOnLabel1  << 45 << 0  << 0  << 1;
            row(k, "44 path cells and a decoy: on Label45, the gap")
                                                             << join(labels(1, 44), {46})                  << onLabel45       << 45 << 44 << 44 << 45;
            // clang-format on
        }
        // clang-format off
        row(16, "Label20 blank, decoys green: on it")        << join(without(path45, {20}), {96, 99})      << Place{3680, 5640} << 46 << 0 << 44 << 20;
        row(17, "Label40 blank, decoys green: on it")        << join(without(path45, {40}), {54, 65})      << Place{1280, 2040} << 46 << 0 << 44 << 40;
        row(17, "Label1 blank: on it")                       << labels(2, 45)                              << kBunnyOnLabel1  << 44 << 0  << 44 << 1;
        // clang-format on

        // Bunny levels 7 and 8 (the pear) and 9 (the apple).
        struct Goal {
            int level;
            int pathLength;
            Place success;
            Place onLastPathCell;
            Place onLabel20; // Label20 turns the path in level 7 and runs along row 3 in 8 and 9
        };
        for (const Goal& g : {Goal{18, 41, kOnThePear, {4880, 240}, {4880, 3240}},
                              Goal{19, 43, kOnThePear, {4880, 240}, {1280, 4440}},
                              Goal{20, 46, kOnTheApple, {6680, 240}, {1280, 4440}}}) {
            const int n = g.pathLength;
            // clang-format off
            row(g.level, "exactly the path: on the goal")    << labels(1, n)                               << g.success        << n     << n     << n     << -1;
            row(g.level, "path and Label97 beside Label1: on the last path cell")
                                                             << join(labels(1, n), {97})                   << g.onLastPathCell << n + 1 << 0     << n     << -1;
            row(g.level, "all 107: on the last path cell")   << labels(1, 107)                             << g.onLastPathCell << 107   << 0     << n     << -1;
            row(g.level, "last path cell blank: on it")      << labels(1, n - 1)                           << g.onLastPathCell << n - 1 << 0     << n - 1 << n;
            row(g.level, "gap at Label20, a decoy instead: on Label20")
                                                             << join(without(labels(1, n), {20}), {n + 1}) << g.onLabel20      << n     << n - 1 << n - 1 << 20;
            row(g.level, "every cell but Label1: on Label1") << labels(2, 107)                             << kBunnyOnLabel1   << 106   << 0     << n - 1 << 1;
            row(g.level, "nothing: home")                    << none                                       << kBunnyHome       << 0     << 0     << 0     << 1;
            row(g.level, "one decoy fewer than the path: home")
                                                             << labels(n + 1, 2 * n - 1)                   << kBunnyHome       << n - 1 << 0     << 0     << 1;
            row(g.level, "one decoy more than the path: home")
                                                             << labels(n + 1, 2 * n + 1)                   << kBunnyHome       << n + 1 << 0     << 0     << 1;
            row(g.level, "as many decoys as the path has cells: on Label1")
                                                             << labels(n + 1, 2 * n)                       << kBunnyOnLabel1   << n     << 0     << 0     << 1;
            // clang-format on
        }
        // clang-format off
        row(20, "path and Label90 beside Label5: on Label46") << join(labels(1, 46), {90})                 << Place{6680, 240} << 47 << 0 << 46 << -1;
        row(20, "Label1 to Label6: on Label7")               << labels(1, 6)                               << Place{680, 9240} << 6  << 0 << 6  << 7;
        // clang-format on

        // Bunny levels 10 and 11: Label1 .. Label46, the apple.
        const Place onLabel46{6680, 240};
        for (const auto& [k, onLabel20] :
             {std::pair{21, Place{1880, 3840}}, std::pair{22, Place{4880, 5640}}}) {
            // clang-format off
            row(k, "exactly the path: on the apple")         << labels(1, 46)                              << kOnTheApple     << 46  << 46 << 46 << -1;
            row(k, "path and a decoy: on Label46")           << join(labels(1, 46), {107})                 << onLabel46       << 47  << 0  << 46 << -1;
            row(k, "path and every decoy: on Label46")       << labels(1, 107)                             << onLabel46       << 107 << 0  << 46 << -1;
            // 46 green cells, but not the path: no success.
            row(k, "Label20 blank, a decoy instead: on Label20")
                                                             << join(without(labels(1, 46), {20}), {47})   << onLabel20       << 46  << 45 << 45 << 20;
            row(k, "Label20 blank, decoys green: on Label20") << without(labels(1, 80), {20})              << onLabel20       << 79  << 0  << 45 << 20;
            row(k, "Label46 blank, a decoy instead: on Label46")
                                                             << join(labels(1, 45), {88})                  << onLabel46       << 46  << 45 << 45 << 46;
            row(k, "only Label46: on Label1")                << std::vector<int>{46}                       << kBunnyOnLabel1  << 1   << 0  << 1  << 1;
            row(k, "nothing: home")                          << none                                       << kBunnyHome      << 0   << 0  << 0  << 1;
            row(k, "45 decoys: home")                        << labels(47, 91)                             << kBunnyHome      << 45  << 0  << 0  << 1;
            row(k, "exactly 46 decoys: on Label1")           << labels(47, 92)                             << kBunnyOnLabel1  << 46  << 0  << 0  << 1;
            row(k, "47 decoys: home")                        << labels(47, 93)                             << kBunnyHome      << 47  << 0  << 0  << 1;
            // clang-format on
        }
    }
    void the_check() {
        QFETCH(int, level);
        QFETCH(int, rounds);
        QFETCH(std::vector<int>, green);
        QFETCH(Place, place);
        QFETCH(int, stagno);
        QFETCH(int, controllo);
        QFETCH(int, controlloviandolo);
        QFETCH(int, verifica);
        LevelWindow& w = game->play(level);
        game->clickCells(w, green);
        w.verifica = -1;
        for (int round = 0; round < rounds; ++round) {
            game->dropAt(w, goalPoint(w));
            QCOMPARE(placeOf(w), place);
            QVERIFY(w.Image(2).visible());
            QCOMPARE(w.stagno, float(stagno));
            QCOMPARE(w.controllo, float(controllo));
            QCOMPARE(w.controlloviandolo, float(controlloviandolo));
            QCOMPARE(w.verifica, float(verifica));
        }
        QCOMPARE(w.labella, 0.f);            // the check records no cell
        compareColours(w, green);            // paints none
        QVERIFY(w.printedLines().isEmpty()); // and writes nothing on the window
    }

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

    // --- the clear and menu buttons ------------------------------------------

    // Each at a point of the button in the level's design. The clear button
    // frames itself under the pointer, and the background at `outside`, just
    // beside it, takes the frame off again. After a play it blanks the field
    // and sends the character home for a fresh start; the menu button shows
    // the menu and draws a new tour.
    void the_clear_and_menu_buttons_stand_where_the_level_puts_them_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<TwipPoint>("clear");
        QTest::addColumn<TwipPoint>("outside");
        QTest::addColumn<TwipPoint>("menu");
        auto row = [](int level, const QString& caption) -> QTestData& {
            return levelRow(level, QStringLiteral("clear and menu")) << caption;
        };
        // clang-format off
        row(1, "VIANDOLI: Rana1")   << TwipPoint{3120 + 1147, 6840 + 187} << TwipPoint{4260, 7260} << TwipPoint{3840 + 427, 7320 + 187};
        for (int k : {2, 3})
            row(k, QStringLiteral("VIANDOLI: Rana%1").arg(k))
                                    << TwipPoint{3000 + 1147, 3240 + 187} << TwipPoint{4140, 3660} << TwipPoint{3840 + 427, 7320 + 187};
        // In the empty stretch of row 5, the background just below it.
        for (int k : {4, 5, 6, 7, 8, 9, 10})
            row(k, QStringLiteral("VIANDOLI: Rana%1").arg(k))
                                    << TwipPoint{5880 + 1147, 3120 + 187} << TwipPoint{5880 + 1147, 3540} << TwipPoint{4680 + 427, 7320 + 187};
        row(11, "VIANDOLI: Rana11") << TwipPoint{6720 + 1147, 3840 + 187} << TwipPoint{7860, 4260} << TwipPoint{3000 + 427, 6240 + 187};
        for (int k : {12, 13, 14, 15})
            row(k, QStringLiteral("VIANDOLI: Coniglietto%1").arg(k - 11))
                                    << TwipPoint{3120 + 1147, 6840 + 187} << TwipPoint{4260, 7260} << TwipPoint{3840 + 427, 7320 + 187};
        // The menu button lies over the clear button's lowest strip.
        for (int k : {16, 17, 18, 19, 20, 21, 22})
            row(k, QStringLiteral("VIANDOLI: Coniglietto%1").arg(k - 11))
                                    << TwipPoint{4260, 6900}               << TwipPoint{4260, 6780} << TwipPoint{4260, 7200};
        // clang-format on
    }
    void the_clear_and_menu_buttons_stand_where_the_level_puts_them() {
        QFETCH(int, level);
        QFETCH(QString, caption);
        QFETCH(TwipPoint, clear);
        QFETCH(TwipPoint, outside);
        QFETCH(TwipPoint, menu);
        LevelWindow& w = game->play(level);
        QVERIFY(w.caption().startsWith(caption));
        QVERIFY(!w.Image(3).visible());
        game->mouse.move(w, clear);
        QCOMPARE(w.Label(112).borderStyle(), 1);
        game->mouse.move(w, outside);
        QCOMPARE(w.Label(112).borderStyle(), 0);

        game->clickCells(w, {1, 50, 107});
        game->dropAt(w, uncoveredPoint(w.Label(50)));
        game->mouse.click(w, clear);
        compareColours(w, {});
        QCOMPARE(placeOf(w), homeOf(level));
        QVERIFY(w.Image(2).visible());
        QCOMPARE(w.partenza, 0.f);
        QCOMPARE(w.labella, 49.f); // the last cell dropped on is kept
        QCOMPARE(game->loadedWindows(), QStringList{w.name()});

        Module1::contatore = 4;
        game->mouse.click(w, menu);
        QCOMPARE(game->loadedWindows(), QStringList{"Form23"});
        QCOMPARE(Module1::contatore, 0.f);
    }

    // --- the level buttons -----------------------------------------------------

    // Each window's ten level buttons show the other ten levels of its
    // character, ascending; the caption k opens frog level k, or bunny level
    // k (level k + 11). A level button is no tour step.
    void the_level_buttons_open_the_other_levels_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("button"); // the label that carries the caption
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("to");
        for (int from = 1; from <= 22; ++from) {
            const int first = from <= 11 ? 1 : 12; // level 1 of the character's series
            std::size_t i = 0;
            for (int k = 1; k <= 11; ++k) {
                const int to = first + k - 1;
                if (to == from) continue;
                levelRow(from, QStringLiteral("\"%1\" shows %2").arg(k).arg(levelName(to)))
                    << LevelWindow::kLevelButtonLabels[i++] << QString::number(k) << to;
            }
        }
    }
    void the_level_buttons_open_the_other_levels() {
        QFETCH(int, from);
        QFETCH(int, button);
        QFETCH(QString, caption);
        QFETCH(int, to);
        LevelWindow& w = game->play(from);
        Module1::contatore = 4;
        QCOMPARE(w.Label(button).caption(), caption);
        game->mouse.click(w, uncoveredPoint(w.Label(button)));
        QCOMPARE(game->loadedWindows(), QStringList{level::windowName(to)});
        QVERIFY(!w.loaded());
        QCOMPARE(Module1::contatore, 4.f);
    }

    // --- drops -------------------------------------------------------------------

    // The path is painted and the character was last dropped on Label20
    // (labella 19, one pick-up), so a check here would succeed. A second drop,
    // on `control`'s uncovered point or at `at`, puts it at `place`; `cell`
    // takes the drop (0 for none) and turns green as the drag ends over it.
    void drops_after_a_drop_on_label20_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("control");
        QTest::addColumn<TwipPoint>("at");
        QTest::addColumn<Place>("place");
        QTest::addColumn<int>("cell");
        QTest::addColumn<float>("partenza");
        const TwipPoint none{};
        const QString point; // no control: the row's point

        // clang-format off
        // Frog level 1.
        levelRow(1, "cell Label63")              << "Label63"  << none << Place{7800, 5280} << 63 << 2.f;
        levelRow(1, "cell Label43 on the pond")  << "Label43"  << none << Place{6600, 7080} << 43 << 2.f;
        levelRow(1, "title band")                << "Label108" << none << kFrogHome << 0 << 2.f;
        levelRow(1, "window background")         << point      << TwipPoint{11400, 8100} << kFrogHome << 0 << 0.f;
        levelRow(1, "heading")                   << "Label109" << none << kFrogHome << 0 << 0.f;
        levelRow(1, "level button 5")            << "Label114" << none << kFrogHome << 0 << 0.f;
        levelRow(1, "clear button")              << "Label112" << none << kFrogHome << 0 << 0.f;
        levelRow(1, "menu button")               << "Label121" << none << kFrogHome << 0 << 0.f;
        levelRow(1, "random-tour button")        << "Label122" << none << kFrogHome << 0 << 0.f;

        // Bunny level 1.
        levelRow(12, "Label1")                   << "Label1"   << none << Place{4080 - 1000, 10440} << 1 << 2.f;
        // The top row: Top 80, over the title band and past the edge.
        levelRow(12, "Label9")                   << "Label9"   << none << Place{1080 - 1000, 11040} << 9 << 2.f;
        levelRow(12, "Label63")                  << "Label63"  << none << Place{3480 - 1000, 1440} << 63 << 2.f;
        levelRow(12, "Label62")                  << "Label62"  << none << Place{3480 - 1000, 2040} << 62 << 2.f;
        levelRow(12, "strip where Label63 lies over Label62") << point << TwipPoint{2040, 3705} << Place{2480, 1440} << 63 << 2.f;
        levelRow(12, "carrots: the check")       << point      << kCarrots << kOnTheCarrots << 0 << 2.f;
        levelRow(12, "carrots' top 135 twips: the title band") << point << kCarrotsUnderTitle << kBunnyHome << 0 << 2.f;
        levelRow(12, "carrots' first row below the band") << point << TwipPoint{1080, 615} << kOnTheCarrots << 0 << 2.f;
        levelRow(12, "strawberries")             << "Image4"   << none << kBunnyHome << 0 << 2.f;
        levelRow(12, "pear")                     << "Image5"   << none << kBunnyHome << 0 << 2.f;
        levelRow(12, "apple")                    << "Image6"   << none << kBunnyHome << 0 << 2.f;
        levelRow(12, "heading")                  << "Label109" << none << kBunnyHome << 0 << 0.f;
        levelRow(12, "level button")             << "Label110" << none << kBunnyHome << 0 << 0.f;
        levelRow(12, "clear button")             << "Label112" << none << kBunnyHome << 0 << 0.f;
        levelRow(12, "menu button")              << "Label121" << none << kBunnyHome << 0 << 0.f;
        levelRow(12, "tour button")              << "Label122" << none << kBunnyHome << 0 << 0.f;
        levelRow(12, "window background")        << point      << TwipPoint{6000, 6600} << kBunnyHome << 0 << 0.f;
        // clang-format on

        // Bunny levels 2, 3 and 4.
        for (int k : {13, 14, 15}) {
            // clang-format off
            levelRow(k, "carrots: the check")    << point      << kCarrots << kOnTheCarrots << 0 << 2.f;
            // The carrots' top, which the title band covers.
            levelRow(k, "carrots' top, under the title band") << point << TwipPoint{1005, 600} << kBunnyHome << 0 << 2.f;
            levelRow(k, "strawberries")          << "Image4"   << none << kBunnyHome << 0 << 2.f;
            levelRow(k, "pear")                  << "Image5"   << none << kBunnyHome << 0 << 2.f;
            levelRow(k, "apple")                 << "Image6"   << none << kBunnyHome << 0 << 2.f;
            levelRow(k, "heading")               << "Label109" << none << kBunnyHome << 0 << 0.f;
            levelRow(k, "level button")          << "Label113" << none << kBunnyHome << 0 << 0.f;
            // Between the field and the heading.
            levelRow(k, "background")            << point      << TwipPoint{5700, 4200} << kBunnyHome << 0 << 0.f;
            levelRow(k, "Label1")                << "Label1"   << none << kBunnyOnLabel1 << 1 << 2.f;
            // clang-format on
        }
        // clang-format off
        // Bunny level 2: the pear over Label28 and Label29, the menu over Label19 to Label21.
        levelRow(13, "Label29 under the pear")   << point << TwipPoint{1500, 5000} << kBunnyHome << 0 << 2.f;
        levelRow(13, "Label29's strip beside the pear") << point << TwipPoint{1995, 5000} << Place{3680, 1440} << 29 << 2.f;
        levelRow(13, "Label28's lowest strip, below the pear") << point << TwipPoint{1500, 5790} << Place{4280, 1440} << 28 << 2.f;
        levelRow(13, "Label20's top, under the menu button") << point << TwipPoint{4140, 7680} << kBunnyHome << 0 << 0.f;
        levelRow(13, "Label63")                  << "Label63" << none << Place{2480, 1440} << 63 << 2.f;
        // Bunny level 3: the pear over the decoy Label81, cells in column 18.
        levelRow(14, "Label81 under the pear")   << point << TwipPoint{1500, 5000} << kBunnyHome << 0 << 2.f;
        levelRow(14, "Label81's strip beside the pear") << point << TwipPoint{1995, 5000} << Place{3680, 1440} << 81 << 2.f;
        levelRow(14, "Label7, column 18")        << "Label7" << none << Place{4880, 11040} << 7 << 2.f;
        levelRow(14, "Label72's top, under the menu button") << point << TwipPoint{4140, 7680} << kBunnyHome << 0 << 0.f;
        // Bunny level 4: the pear over Label27, the heading over Label7's left edge.
        levelRow(15, "Label27 under the pear")   << point << TwipPoint{1500, 5000} << kBunnyHome << 0 << 2.f;
        levelRow(15, "Label27's strip beside the pear") << point << TwipPoint{1995, 5000} << Place{3680, 1440} << 27 << 2.f;
        levelRow(15, "Label7's left edge, under the heading") << point << TwipPoint{9240, 4440} << kBunnyHome << 0 << 0.f;
        levelRow(15, "Label39 where the hidden brush holder lies") << point << TwipPoint{2595, 2280} << Place{680, 2040} << 39 << 2.f;
        levelRow(15, "Label42, the last path cell") << "Label42" << none << Place{680, 240} << 42 << 2.f;
        levelRow(15, "Label43, the first decoy") << "Label43" << none << Place{6680, 11040} << 43 << 2.f;
        levelRow(15, "Label63")                  << "Label63" << none << Place{5480, 8640} << 63 << 2.f;
        // clang-format on

        // Bunny levels 5 and 6: the strawberries are the goal, the carrots a decoy.
        const TwipPoint headingOverRightCell{6180, 4440}; // Label19 in level 5, Label69 in 6
        const TwipPoint rightOfPear{1995, 4980}; // the uncovered strip of the cell under the pear
        const Place onLabel45{2480, 240};
        for (int k : {16, 17}) {
            // clang-format off
            levelRow(k, "strawberries: the check") << point << TwipPoint{1080, 2880} << kOnTheStrawberries << 0 << 2.f;
            levelRow(k, "strawberries' strip over Label64: the check") << point << TwipPoint{540, 2280} << kOnTheStrawberries << 0 << 2.f;
            levelRow(k, "carrots, a decoy now: home") << point << kCarrots << kBunnyHome << 0 << 2.f;
            levelRow(k, "carrots under the title band: home") << point << kCarrotsUnderTitle << kBunnyHome << 0 << 2.f;
            levelRow(k, "pear over a cell: home") << point << TwipPoint{1680, 4980} << kBunnyHome << 0 << 2.f;
            levelRow(k, "apple: home")           << point << TwipPoint{540, 7200} << kBunnyHome << 0 << 2.f;
            levelRow(k, "heading over Label3: home, a fresh start") << point << TwipPoint{9300, 4440} << kBunnyHome << 0 << 0.f;
            // Label90 in level 5, Label8 in 6.
            levelRow(k, "tour button over a cell: home, a fresh start") << point << TwipPoint{9240, 7380} << kBunnyHome << 0 << 0.f;
            levelRow(k, "window background: home, a fresh start") << point << TwipPoint{6000, 6600} << kBunnyHome << 0 << 0.f;
            levelRow(k, "Label45, in front of the strawberries") << point << TwipPoint{540, 3780} << onLabel45 << 45 << 2.f;
            // clang-format on
        }
        // clang-format off
        levelRow(16, "heading over Label19")     << point << headingOverRightCell << kBunnyHome << 0 << 0.f;
        levelRow(16, "right of the pear: Label104") << point << rightOfPear << Place{3680, 1440} << 104 << 2.f;
        levelRow(16, "Label76, off the grid")    << point << TwipPoint{5820, 1980} << Place{680, 5520} << 76 << 2.f;
        levelRow(16, "strip where Label76 lies over Label51") << point << TwipPoint{5880, 1680} << Place{680, 5520} << 76 << 2.f;
        levelRow(17, "heading over Label69")     << point << headingOverRightCell << kBunnyHome << 0 << 0.f;
        levelRow(17, "right of the pear: Label58") << point << rightOfPear << Place{3680, 1440} << 58 << 2.f;
        levelRow(17, "Label82 in the top right corner") << point << TwipPoint{11340, 1380} << Place{80, 11040} << 82 << 2.f;
        // clang-format on

        // Bunny levels 10 and 11: the apple is the goal.
        struct Apple {
            int level;
            Place onLabel107;
            std::vector<int> underHeading; // cells whose strip the heading covers
        };
        for (const Apple& a :
             {Apple{21, {5480, 5640}, {3, 25}}, Apple{22, {4880, 3840}, {25, 103}}}) {
            const int k = a.level;
            // clang-format off
            levelRow(k, "Label1")                << "Label1"   << none << kBunnyOnLabel1 << 1 << 2.f;
            levelRow(k, "Label107")              << "Label107" << none << a.onLabel107 << 107 << 2.f;
            levelRow(k, "Label82, top row")      << "Label82"  << none << Place{80, 11040} << 82 << 2.f;
            levelRow(k, "the apple: the check")  << "Image6"   << none << kOnTheApple << 0 << 2.f;
            for (const char* decoy : {"Image1", "Image4", "Image5"})
                levelRow(k, QStringLiteral("decoy fruit %1").arg(decoy)) << decoy << none << kBunnyHome << 0 << 2.f;
            levelRow(k, "carrots' top strip: the title band") << point << kCarrotsUnderTitle << kBunnyHome << 0 << 2.f;
            for (const TwipPoint strip : {TwipPoint{540, 2280}, TwipPoint{1140, 2280},
                                          TwipPoint{1680, 2280}}) // Label64, Label65, Label54
                levelRow(k, QStringLiteral("strawberries over a cell at %1").arg(strip.x)) << point << strip << kBunnyHome << 0 << 2.f;
            for (int cell : a.underHeading)
                levelRow(k, QStringLiteral("heading over Label%1").arg(cell))
                    << point << TwipPoint{cell == 25 ? 6180 : 9300, 4440} << kBunnyHome << 0 << 0.f;
            for (const char* button : {"Label109", "Label110", "Label112", "Label121", "Label122"})
                levelRow(k, button)              << button     << none << kBunnyHome << 0 << 0.f;
            levelRow(k, "window background")     << point      << TwipPoint{4800, 3900} << kBunnyHome << 0 << 0.f;
            // clang-format on
        }
    }
    void drops_after_a_drop_on_label20() {
        QFETCH(int, level);
        QFETCH(QString, control);
        QFETCH(TwipPoint, at);
        QFETCH(Place, place);
        QFETCH(int, cell);
        QFETCH(float, partenza);
        LevelWindow& w = game->play(level);
        const std::vector<int> path = labels(1, w.levelDesign().pathLength);
        game->clickCells(w, path);
        game->dropAt(w, uncoveredPoint(w.Label(20)));
        QCOMPARE(w.labella, 19.f);
        Module1::contatore = 4;

        game->dropAt(w, pointOf(w, control, at));
        QCOMPARE(placeOf(w), place);
        QVERIFY(w.Image(2).visible());
        QCOMPARE(w.partenza, partenza);
        QCOMPARE(w.labella, cell ? float(cell - 1) : 19.f);
        std::set<int> green = setOf(path);
        if (cell) green.insert(cell);
        compareGreen(w, green);
        QCOMPARE(game->loadedWindows(), QStringList{w.name()}); // a drop presses no button
        QCOMPARE(Module1::contatore, 4.f);
    }

    // --- the repaint at the pick-up --------------------------------------------

    // An erasing drop on `cell`, a click that paints it again, and a
    // right-button pick-up: the cell of the last drop turns orange again
    // unless it shares the frog's start row or column (the top row, say).
    void the_pick_up_repaints_the_last_cell_off_the_top_row_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("repainted");
        // clang-format off
        levelRow(2, "Label2, top row")                          << 2   << false;
        levelRow(2, "Label96, a top-row decoy")                 << 96  << false;
        levelRow(2, "Label20, row 2")                           << 20  << true;
        levelRow(3, "Label19, top row")                         << 19  << false;
        levelRow(3, "Label44, over the pond")                   << 44  << true;
        levelRow(4, "Label1 stands in row 2")                   << 1   << true;
        levelRow(4, "Label98, beside the frog on the top row")  << 98  << false;
        levelRow(4, "Label60, top row")                         << 60  << false;
        levelRow(5, "Label29, top row")                         << 29  << false;
        levelRow(5, "Label98, beside the frog on the top row")  << 98  << false;
        levelRow(5, "Label1, below the frog")                   << 1   << true;
        levelRow(5, "Label61, over the pond")                   << 61  << true;
        levelRow(6, "Label35, top row")                         << 35  << false;
        levelRow(6, "Label71, top row")                         << 71  << false;
        levelRow(6, "Label36, row 2")                           << 36  << true;
        levelRow(6, "Label107")                                 << 107 << true;
        levelRow(7, "Label34, top row")                         << 34  << false;
        levelRow(7, "Label91, top row")                         << 91  << false;
        levelRow(7, "Label54, beside the pond")                 << 54  << true;
        levelRow(7, "Label90, on its own")                      << 90  << true;
        levelRow(8, "Label41, top-right corner")                << 41  << false;
        levelRow(8, "Label98, a top-row decoy")                 << 98  << false;
        levelRow(8, "Label1, below the frog")                   << 1   << true;
        levelRow(8, "Label75, over the pond")                   << 75  << true;
        levelRow(9, "Label3, top row")                          << 3   << false;
        levelRow(9, "Label107, a top-row decoy")                << 107 << false;
        levelRow(9, "Label20, row 11")                          << 20  << true;
        levelRow(11, "Label22, top row")                        << 22  << false;
        levelRow(11, "Label56, below the frog")                 << 56  << true;
        levelRow(11, "Label34, row 2")                          << 34  << true;
        // clang-format on
    }
    void the_pick_up_repaints_the_last_cell_off_the_top_row() {
        QFETCH(int, level);
        QFETCH(int, cell);
        QFETCH(bool, repainted);
        LevelWindow& w = game->play(level);
        game->dropAt(w, uncoveredPoint(w.Label(cell)), Qt::RightButton);
        QCOMPARE(w.labella, float(cell - 1));
        game->clickCells(w, {cell}); // green again after the erasing drag
        QCOMPARE(w.Label(cell).backColor(), kPath);
        game->mouse.press(w, uncoveredPoint(w.Image(2)), Qt::RightButton);
        QCOMPARE(w.partenza, 2.f);
        QCOMPARE(w.Label(cell).backColor(), repainted ? kBlank : kPath);
        game->mouse.release(w, {6000, 300}, Qt::RightButton); // the title band: home
        QCOMPARE(placeOf(w), homeOf(level));
    }

    // --- a drop in mid-path ----------------------------------------------------

    // The window carries no arrival check of its own on a cell in the middle
    // of its path: with the path painted up to it, a drop there is a cell drop
    // like any other, painting or erasing: no count, no line on the window,
    // no move to the goal or to another cell.
    void a_drop_in_mid_path_is_a_plain_cell_drop_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("button");
        QTest::addColumn<Place>("place");
        const int painting = Qt::LeftButton, erasing = Qt::RightButton;
        const std::pair<int, Place> label45[] = {
            {4, {3600, 6480}}, {5, {3600, 7680}}, {6, {5400, 10680}}, {7, {3000, 9480}},
            {8, {600, 8280}},  {9, {3600, 6480}}, {11, {2400, 5280}}};
        for (const auto& [k, place] : label45) {
            levelRow(k, "Label45, painting") << 45 << painting << place;
            levelRow(k, "Label45, erasing") << 45 << erasing << place;
        }
        // Label75 is no last cell in frog levels 9 and 11.
        levelRow(9, "Label75, a decoy") << 75 << painting << Place{2400, 480};
        levelRow(11, "Label75, on path B") << 75 << painting << Place{7800, 5280};
    }
    void a_drop_in_mid_path_is_a_plain_cell_drop() {
        QFETCH(int, level);
        QFETCH(int, cell);
        QFETCH(int, button);
        QFETCH(Place, place);
        LevelWindow& w = game->play(level);
        const std::vector<int> before = labels(1, cell - 1);
        game->clickCells(w, before);
        game->dropAt(w, uncoveredPoint(w.Label(cell)), Qt::MouseButton(button));
        QCOMPARE(placeOf(w), place);
        QVERIFY(w.Image(2).visible());
        QCOMPARE(w.labella, float(cell - 1));
        QCOMPARE(stagnoOf(w), 0.f);
        QCOMPARE(controlloOf(w), 0.f);
        QVERIFY(w.printedLines().isEmpty());
        compareColours(w, button == Qt::LeftButton ? join(before, {cell}) : before);
    }

    // --- the tour button -------------------------------------------------------

    // With Label1 and Label50 green and the character dropped on Label50, the
    // tour is at step `contatore` and its next level is `drawn`: the tour
    // button opens `opens` (23: the menu, which draws a new tour) and the
    // tour stands at step `after`. A level drawn itself loads afresh: the
    // field blank, the character home, the window's state as it was.
    void a_tour_step_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("contatore");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("opens");
        QTest::addColumn<int>("after");
        // clang-format off
        levelRow(1, "drawn itself: reloaded")           << 0  << 1  << 1  << 1;
        levelRow(1, "after the tenth step: the menu")   << 10 << 0  << 23 << 0;
        levelRow(3, "frog 4 drawn")                     << 5  << 4  << 4  << 6;
        levelRow(4, "frog 2 drawn")                     << 6  << 2  << 2  << 7;
        for (int k : {5, 6, 7}) {
            levelRow(k, "drawn itself: reloaded")       << 3  << k  << k  << 4;
            levelRow(k, "after the tenth step: the menu") << 10 << 0 << 23 << 0;
        }
        levelRow(14, "drawn itself: reloaded")          << 3  << 14 << 14 << 4;
        levelRow(14, "bunny 4 drawn")                   << 4  << 15 << 15 << 5;
        levelRow(21, "drawn itself: reloaded")          << 3  << 21 << 21 << 4;
        levelRow(22, "drawn itself: reloaded")          << 3  << 22 << 22 << 4;
        // clang-format on
    }
    void a_tour_step() {
        QFETCH(int, level);
        QFETCH(int, contatore);
        QFETCH(int, drawn);
        QFETCH(int, opens);
        QFETCH(int, after);
        LevelWindow& w = game->play(level);
        game->clickCells(w, {1, 50});
        game->dropAt(w, uncoveredPoint(w.Label(50)));
        Module1::contatore = float(contatore);
        if (contatore < 10) Module1::ordinecasuale[std::size_t(contatore) + 1] = float(drawn);
        game->mouse.click(w.Label(122));
        QCOMPARE(game->ends, 0);
        if (opens == 23) {
            QCOMPARE(game->loadedWindows(), QStringList{"Form23"});
            QVERIFY(Module1::ordinecasuale[1] >= 1); // a new order is drawn
            QCOMPARE(Module1::contatore, 0.f);
            return;
        }
        QCOMPARE(game->loadedWindows(), QStringList{level::windowName(opens)});
        QCOMPARE(Module1::contatore, float(after));
        if (opens != level) return;
        compareColours(w, {});
        QCOMPARE(placeOf(w), homeOf(level));
        QVERIFY(w.Image(2).visible());
        QCOMPARE(w.labella, 49.f); // the state outlives the reload
        QCOMPARE(w.partenza, 1.f);
    }

    // --- frames under the pointer ------------------------------------------------

    // The pointer over the thirteen buttons frames each; over the controls
    // `still` the frames stay, over the goal only the level buttons lose
    // theirs, and over the background the window's own buttons do: the
    // frames left are `left`.
    void hover_frames_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("still");
        QTest::addColumn<TwipPoint>("goal");
        QTest::addColumn<TwipPoint>("background");
        QTest::addColumn<QList<int>>("left");
        const QStringList fruits{"Image2", "Image4", "Image5", "Image6", "Label108"};
        // clang-format off
        // In frog windows the background leaves the frames of the level buttons "4" to "11".
        levelRow(1, "frames")  << QStringList{"Label60"} << TwipPoint{8400, 6120} << TwipPoint{11400, 8100}
                               << QList<int>{113, 114, 115, 116, 117, 118, 119, 120};
        levelRow(12, "frames") << fruits << kCarrots << TwipPoint{6000, 6600} << QList<int>{};
        // The carrots, a decoy in bunny levels 5 and 6, are still the level buttons' way out.
        for (int k : {16, 17})
            levelRow(k, "frames") << fruits + QStringList{"Label109", "Label45"} << kCarrots
                                  << TwipPoint{6000, 6600} << QList<int>{};
        // clang-format on
    }
    void hover_frames() {
        QFETCH(int, level);
        QFETCH(QStringList, still);
        QFETCH(TwipPoint, goal);
        QFETCH(TwipPoint, background);
        QFETCH(QList<int>, left);
        LevelWindow& w = game->play(level);
        const std::vector<int> buttons{110, 111, 112, 113, 114, 115, 116,
                                       117, 118, 119, 120, 121, 122};
        auto frameAll = [&] {
            for (int n : buttons) game->mouse.move(w, uncoveredPoint(w.Label(n)));
        };
        auto frames = [&] {
            QList<int> on;
            for (int n : buttons)
                if (w.Label(n).borderStyle() == 1) on << n;
            return on;
        };
        frameAll();
        QCOMPARE(frames().size(), 13);
        for (const QString& control : still) game->mouse.move(w, uncoveredPoint(*w.find(control)));
        QCOMPARE(frames().size(), 13);
        game->mouse.move(w, goal); // the level buttons only
        QCOMPARE(frames(), (QList<int>{112, 121, 122}));
        frameAll();
        game->mouse.move(w, background);
        QCOMPARE(frames(), left);
    }

    // --- a release outside the window --------------------------------------------

    // With the path painted and the character on the goal, a drag over `cell`
    // released outside the window leaves the character hidden and the cell
    // green; the clear button brings it back home and keeps the paint mode.
    void a_release_outside_hides_the_character_until_clear_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cell");
        QTest::addColumn<TwipPoint>("outside");
        levelRow(1, "over Label44") << 44 << TwipPoint{13000, 4000};
        levelRow(12, "over Label50") << 50 << TwipPoint{12200, 4000};
    }
    void a_release_outside_hides_the_character_until_clear() {
        QFETCH(int, level);
        QFETCH(int, cell);
        QFETCH(TwipPoint, outside);
        LevelWindow& w = game->play(level);
        game->clickCells(w, labels(1, w.levelDesign().pathLength));
        game->dropAt(w, goalPoint(w));
        game->dragCharacter(w, {uncoveredPoint(w.Label(cell)), outside});
        QVERIFY(!w.Image(2).visible());
        QCOMPARE(w.partenza, 2.f);
        QCOMPARE(w.Label(cell).backColor(), kPath);
        game->mouse.click(w.Label(112));
        QVERIFY(w.Image(2).visible());
        QCOMPARE(placeOf(w), homeOf(level));
        QCOMPARE(w.partenza, 0.f);
        compareColours(w, {});
        QCOMPARE(w.colore, 1.f); // clearing keeps the paint mode
    }
};

QTEST_MAIN(LevelsTest)
#include "test_levels.moc"
