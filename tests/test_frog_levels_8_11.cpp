// Frog level 8's last cell, which finishes its path, and frog level 11, the
// second two-path level: its choice of path, the check of the chosen path,
// the walk over path B's shared stretch, and its tour button, which reaches
// over the pond. What frog levels 8 and 11 share with every level is in
// test_levels.cpp.

#include "game.h"
#include "level/two_path_level_window.h"

#include <QtTest>

using level::kBlank;
using level::kPath;
using level::LevelWindow;
using level::TwoPathLevelWindow;
using namespace testing;

class FrogLevels8And11Test : public GameTest {
    Q_OBJECT

    TwoPathLevelWindow& form11() { return game->twoPathLevel(11); }
    static TwipPoint pond(const LevelWindow& w) { return uncoveredPoint(w.Image(1)); }
    // Opens level k; in frog level 11 the child then chooses `choice` ("A" or "B").
    LevelWindow& play(int k, const QString& choice = QString()) {
        LevelWindow& w = game->open(k);
        if (dynamic_cast<TwoPathLevelWindow*>(&w)) game->choosePath(w, choice);
        return w;
    }

private slots:
    // --- frog level 11: the check of the chosen path ----------------------------

    void the_check_of_the_chosen_path_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("frog");
        QTest::addColumn<bool>("handedBack");
        QTest::addColumn<int>("walked"); // steps of the walk over the shared stretch
        // clang-format off
        QTest::newRow("A: exactly path A")               << "A" << "1-55"              << "pond"    << true << 0;
        QTest::newRow("A: path A and a decoy")           << "A" << "1-55 98"           << "Label55" << false << 0;
        QTest::newRow("A: gap at Label45")               << "A" << "1-44 46-55"        << "Label45" << false << 0;
        QTest::newRow("A: path B painted")               << "A" << "56-97 39-55"       << "Label1"  << false << 0;
        QTest::newRow("A: both paths")                   << "A" << "1-97"              << "Label55" << false << 0;
        QTest::newRow("A: nothing")                      << "A" << ""                  << "start"   << false << 0;
        QTest::newRow("B: exactly path B")               << "B" << "56-97 39-55"       << "pond"    << true << 0;
        QTest::newRow("B: path B and a decoy")           << "B" << "56-97 39-55 100"   << "Label55" << false << 0;
        QTest::newRow("B: both paths")                   << "B" << "1-97"              << "Label55" << false << 0;
        QTest::newRow("B: own cells and 39 to 46")       << "B" << "56-97 39-46"       << "Label47" << false << 9;
        QTest::newRow("B: own cells only")               << "B" << "56-97"             << "Label97" << false << 1;
        QTest::newRow("B: own cells and 17 others")      << "B" << "56-97 98-107 1-7"  << "Label39" << false << 1;
        QTest::newRow("B: Label56 blank")                << "B" << "57-97 39-55"       << "Label56" << false << 0;
        QTest::newRow("B: Label60 blank")                << "B" << "56-59 61-97 39-55" << "Label60" << false << 0;
        QTest::newRow("B: path A painted")               << "B" << "1-55"              << "Label56" << false << 0;
        QTest::newRow("B: nothing")                      << "B" << ""                  << "start"   << false << 0;
        QTest::newRow("no choice yet: the frog is lost") << ""  << ""                  << "hidden"  << false << 0;
        // clang-format on
    }
    void the_check_of_the_chosen_path() {
        QFETCH(QString, choice);
        QFETCH(QString, green);
        QFETCH(QString, frog);
        QFETCH(bool, handedBack);
        QFETCH(int, walked);
        TwoPathLevelWindow& w = form11();
        play(11, choice);
        const std::vector<int> cells = cellsOf(green);
        game->clickCells(w, cells);
        game->dropAt(w, pond(w));
        QCOMPARE(spotOf(w), frog);
        const bool chosen = !choice.isEmpty();
        QCOMPARE(w.Label(124).enabled(), handedBack || !chosen);
        QCOMPARE(w.Label(125).enabled(), handedBack || !chosen);
        if (chosen)
            QCOMPARE(w.Label(1).caption() + '/' + w.Label(56).caption(),
                     handedBack      ? QStringLiteral("A/B")
                     : choice == "A" ? QStringLiteral("A/")
                                     : QStringLiteral("/B"));
        QCOMPARE(w.partenza, handedBack ? 0.f : 1.f);
        // Path A counts the field in stagno, path B in stagno1; each leaves
        // the other at the pick-up's 0.
        const int all = int(cells.size());
        QCOMPARE(held(w.stagno), choice == "A" ? all : 0);
        QCOMPARE(w.stagno1, choice == "B" ? float(all) : 0.f);
        // Each step of the walk over the shared stretch writes its number on
        // the window; nothing else does.
        QStringList lines;
        for (int k = 1; k <= walked; ++k) lines << QStringLiteral(" %1 verifica1").arg(k);
        QCOMPARE(w.printedLines(), lines);
        compareColours(w, cells);
    }

    void the_walk_over_the_shared_stretch_counts_from_the_junction() {
        TwoPathLevelWindow& w = form11();
        play(11, "B");
        game->clickCells(w, cellsOf("56-97 39-46"));
        game->dropAt(w, pond(w));
        QCOMPARE(spotOf(w), QStringLiteral("Label47"));
        QCOMPARE(w.verifica1, 9.f); // Label47 is the shared stretch's 9th cell
        QCOMPARE(held(w.controllo1), 42);
        QCOMPARE(held(w.controllo2), 8);
        QCOMPARE(w.controllo3, 50.f);
        QCOMPARE(w.controlloviandolo1, 42.f);
        QCOMPARE(w.controlloviandolo2, 8.f);
    }

    // --- frog level 11: the window and the choice of path ----------------------

    void frog_level_11_loads_waiting_for_a_choice() {
        TwoPathLevelWindow& w = form11();
        w.show();
        QCOMPARE(w.caption(), QStringLiteral("VIANDOLI: Rana11  (2 viandoli possibili)"));
        for (int n = 1; n <= 107; ++n) {
            QVERIFY(!w.Label(n).enabled());
            QCOMPARE(w.Label(n).caption(), n == 1    ? QStringLiteral("A")
                                           : n == 56 ? QStringLiteral("B")
                                                     : QString());
        }
        QCOMPARE(w.Label(56).font().points, 20.0);
        QCOMPARE(w.Label(56).foreColor(), level::kRed);
        QVERIFY(w.Image(2).enabled() && w.Image(2).visible());
        QCOMPARE(spotOf(w), QStringLiteral("start"));
        // The choice controls stand in the empty part of row 2, upper right.
        QCOMPARE(w.controlAt(6000 + 1027, 1440 + 127), &w.Label(123));
        QCOMPARE(w.controlAt(8280 + 187, 1395 + 187), &w.Label(124));
        QCOMPARE(w.controlAt(9000 + 187, 1395 + 187), &w.Label(125));
        QCOMPARE(w.Label(123).caption(), QStringLiteral("SCEGLI IL VIANDOLO"));
    }

    void choosing_clearing_and_choosing_again() {
        TwoPathLevelWindow& w = form11();
        w.show();
        game->mouse.click(w, {9000 + 187, 1395 + 187}); // "B"
        QCOMPARE(w.sceltaviandolo, 2.f);
        QCOMPARE(w.Label(1).caption(), QString());
        QCOMPARE(w.Label(56).caption(), QStringLiteral("B"));
        QVERIFY(!w.Label(124).enabled() && !w.Label(125).enabled());
        for (int n = 1; n <= 107; ++n) QVERIFY(w.Label(n).enabled());
        game->mouse.click(w, {8280 + 187, 1395 + 187}); // "A" is dead now
        QCOMPARE(w.sceltaviandolo, 2.f);
        QCOMPARE(w.Label(1).caption(), QString());

        game->clickCells(w, {60, 61});
        game->dropAt(w, uncoveredPoint(w.Label(30)));
        QCOMPARE(spotOf(w), QStringLiteral("Label30"));
        game->mouse.click(w, uncoveredPoint(w.Label(112))); // clear
        QVERIFY(w.Label(124).enabled() && w.Label(125).enabled());
        QCOMPARE(w.Label(56).caption(), QStringLiteral("B")); // the letter and choice stay
        QCOMPARE(w.sceltaviandolo, 2.f);
        QCOMPARE(spotOf(w), QStringLiteral("start"));
        QVERIFY(!w.Image(2).enabled());
        for (int n : {30, 60, 61}) QCOMPARE(w.Label(n).backColor(), kBlank);
        game->clickCells(w, {70}); // the cells still toggle
        QCOMPARE(w.Label(70).backColor(), kPath);
        game->dropAt(w, pond(w)); // the frog cannot be picked up
        QCOMPARE(w.partenza, 0.f);
        QCOMPARE(spotOf(w), QStringLiteral("start"));

        game->mouse.click(w, {8280 + 187, 1395 + 187}); // "A"
        QCOMPARE(w.sceltaviandolo, 1.f);
        QCOMPARE(w.Label(1).caption() + '/' + w.Label(56).caption(), QStringLiteral("A/"));
        QCOMPARE(w.Label(70).backColor(), kBlank);
        QVERIFY(w.Image(2).enabled());
        game->dropAt(w, uncoveredPoint(w.Label(20)));
        QCOMPARE(spotOf(w), QStringLiteral("Label20"));
    }

    // The choice outlives the window; the field does not.
    void a_level_left_with_path_b_chosen_checks_path_b_when_entered_again() {
        TwoPathLevelWindow& w = form11();
        play(11, "B");
        game->clickCells(w, {56, 57});
        game->mouse.click(w, uncoveredPoint(w.Label(121))); // "MENU"
        app::Form23& menu = game->windows.menu();
        game->mouse.click(menu, uncoveredPoint(*menu.find(QStringLiteral("Label1")))); // frog 1
        LevelWindow& one = game->level(1);
        game->mouse.click(one, uncoveredPoint(one.Label(120))); // "11"
        QCOMPARE(game->loadedWindows(), QStringList{"Form11"});
        QCOMPARE(w.Label(1).caption() + '/' + w.Label(56).caption(), QStringLiteral("A/B"));
        QVERIFY(!w.Label(56).enabled());
        QCOMPARE(w.Label(56).backColor(), kBlank);
        QCOMPARE(w.sceltaviandolo, 2.f);
        game->dropAt(w, pond(w)); // path B's check on a blank field
        QCOMPARE(spotOf(w), QStringLiteral("start"));
        QCOMPARE(w.stagno1, 0.f);
    }

    // --- cells where a path might seem to end ----------------------------------

    // Frog level 8's path ends on Label75, over the pond: painting, a drop there
    // writes the field's counts on the window and, with exactly the path green,
    // goes on into the pond.
    void the_last_cell_of_frog_level_8_finishes_its_path_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("frog");
        QTest::addColumn<float>("stagno");
        QTest::addColumn<float>("controllo");
        QTest::addColumn<QStringList>("printed");
        // clang-format off
        QTest::newRow("exactly the path")        << "1-74"          << 1 << "pond"    << 75.f << 75.f << QStringList{" 75 STAGNO", " 75 CONTROLLO"};
        QTest::newRow("the path and 5 decoys")   << "1-74 76-80"    << 1 << "Label75" << 80.f << 0.f  << QStringList{" 80 STAGNO"};
        QTest::newRow("75 green, Label40 blank") << "1-39 41-74 76" << 1 << "Label75" << 75.f << 74.f << QStringList{" 75 STAGNO", " 74 CONTROLLO"};
        QTest::newRow("half the path")           << "1-37"          << 1 << "Label75" << 38.f << 0.f  << QStringList{" 38 STAGNO"};
        QTest::newRow("erasing")                 << "1-75"          << 2 << "Label75" << 0.f  << 0.f  << QStringList{};
        // clang-format on
    }
    void the_last_cell_of_frog_level_8_finishes_its_path() {
        QFETCH(QString, clicked);
        QFETCH(int, button);
        QFETCH(QString, frog);
        QFETCH(float, stagno);
        QFETCH(float, controllo);
        QFETCH(QStringList, printed);
        LevelWindow& w = game->open(8);
        game->clickCells(w, cellsOf(clicked));
        game->dropAt(w, uncoveredPoint(w.Label(75)),
                     button == 2 ? Qt::RightButton : Qt::LeftButton);
        QCOMPARE(spotOf(w), frog);
        QVERIFY(w.Image(2).visible());
        QCOMPARE(w.labella, 74.f);
        QCOMPARE(w.stagno, stagno);
        QCOMPARE(w.controllo, controllo);
        QCOMPARE(w.Label(75).backColor(), button == 2 ? kBlank : kPath);
        QCOMPARE(w.printedLines(), printed);
    }

    // --- buttons -----------------------------------------------------------------

    // Frog level 11's random-tour button is wide and reaches over the pond.
    void the_tour_button_of_frog_level_11_reaches_over_the_pond() {
        TwoPathLevelWindow& w = form11();
        play(11, "A");
        const TwipPoint overPond{7200, 7500}, leftPart{5400, 7500};
        const TwipPoint pondAbove{6900, 7260}, background{4800, 7500};
        QCOMPARE(w.controlAt(overPond.x, overPond.y), &w.Label(122));
        QCOMPARE(w.controlAt(leftPart.x, leftPart.y), &w.Label(122));
        QCOMPARE(w.controlAt(pondAbove.x, pondAbove.y), &w.Image(1));
        QCOMPARE(w.controlAt(background.x, background.y), nullptr);

        game->mouse.move(w, overPond);
        QCOMPARE(w.Label(122).borderStyle(), 1);
        game->mouse.move(w, pondAbove); // the pond clears only the level buttons
        QCOMPARE(w.Label(122).borderStyle(), 1);
        game->mouse.move(w, background);
        QCOMPARE(w.Label(122).borderStyle(), 0);

        // A drop on its part over the pond is a drop on the button.
        game->clickCells(w, labels(1, 55));
        game->dropAt(w, overPond);
        QCOMPARE(spotOf(w), QStringLiteral("start"));
        QCOMPARE(w.partenza, 0.f);

        // A tour step to level 11 itself loads the window afresh.
        Module1::contatore = 0;
        Module1::ordinecasuale[1] = 11;
        game->mouse.click(w, leftPart);
        QCOMPARE(game->loadedWindows(), QStringList{"Form11"});
        QCOMPARE(Module1::contatore, 1.f);
        QVERIFY(!w.Label(1).enabled());
        QCOMPARE(w.Label(1).backColor(), kBlank);
        QCOMPARE(w.Label(56).caption(), QStringLiteral("B"));
        QCOMPARE(w.sceltaviandolo, 1.f);
    }
};

QTEST_MAIN(FrogLevels8And11Test)
#include "test_frog_levels_8_11.moc"
