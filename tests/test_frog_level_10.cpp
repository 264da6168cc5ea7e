// Frog level 10, the two-path level, played with the mouse: the choice between
// path A and path B, the check of the chosen path, the drops, and the field's
// data.

#include "game.h"
#include "level/two_path_level_window.h"
#include "levels/levels.h"

#include <QtTest>
#include <algorithm>
#include <map>

using forms::Control;
using level::kBlank;
using level::kPath;
using level::TwoPathLevelWindow;
using namespace testing;

namespace {

// Path A is the cells Label1 to Label55 in order.
std::vector<int> pathA() { return labels(1, 55); }
// Path B is its own 38 cells, 56 to 93, then the 17 shared cells, 39 to 55, so it is also 55 cells
// long.
std::vector<int> pathB() { return join(labels(56, 93), labels(39, 55)); }

// counts the cells of the 107 that show kPath.
int greenCount(const TwoPathLevelWindow& w) {
    int green = 0;
    for (int n = 1; n <= 107; ++n) green += w.Label(n).backColor() == kPath;
    return green;
}

// The state of the choice, told by what can be used and what is shown.
QString stateOf(const TwoPathLevelWindow& w) {
    int enabledCells = 0;
    for (int n = 1; n <= 107; ++n) enabledCells += w.Label(n).enabled();
    // cellsOn needs all 107 cells enabled and cellsOff needs none of them. A mixed field matches
    // neither, so it falls through to the descriptive string.
    const bool cellsOn = enabledCells == 107, cellsOff = enabledCells == 0;
    const bool a = w.Label(124).enabled(), b = w.Label(125).enabled();
    const bool frog = w.Image(2).enabled();
    // For example, the letters read "A/B" at load, "A/" after choosing A and "/B" after choosing
    // B.
    const QString letters = w.Label(1).caption() + '/' + w.Label(56).caption();
    if (cellsOff && a && b && frog && letters == "A/B") return QStringLiteral("waiting");
    if (cellsOn && !a && !b && frog && letters == "A/") return QStringLiteral("A chosen");
    if (cellsOn && !a && !b && frog && letters == "/B") return QStringLiteral("B chosen");
    if (cellsOn && a && b && frog && letters == "A/B") return QStringLiteral("completed");
    // Both cleared states have both buttons enabled and Image(2) disabled. They differ only by
    // whether the cells were enabled when the clear came.
    if (a && b && !frog && (cellsOn || cellsOff))
        return cellsOn ? QStringLiteral("cleared, cells enabled")
                       : QStringLiteral("cleared, cells disabled");
    // This string lists the raw flags, so a failed QCOMPARE against a state name shows what was
    // actually seen.
    return QStringLiteral("? cells %1 enabled, buttons %2%3, frog %4, letters %5")
        .arg(enabledCells)
        .arg(a)
        .arg(b)
        .arg(frog)
        .arg(letters);
}

// How far two rectangles overlap across and down (0 or less: they do not).
std::pair<int, int> overlap(const forms::TwipRect& a, const forms::TwipRect& b) {
    // Each value is the smaller far edge minus the larger near edge. For example, a left 0 width
    // 600 against b left 720 width 615 gives min(600, 1335) - 720 = -120, a gap of 120 twips.
    return {std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left),
            std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top)};
}

} // namespace

class FrogLevel10Test : public QObject {
    Q_OBJECT

    std::unique_ptr<Game> game;
    TwoPathLevelWindow* w = nullptr;

    // At is a point of c that no other control covers, so a press or drop there reaches c or, if c
    // is disabled, the window.
    TwipPoint at(const Control& c) const { return uncoveredPoint(c); }
    TwipPoint pond() const { return at(w->Image(1)); }

    // Picks the frog up where it is (or was), passes over `cells` in turn and
    // lets it go on the pond, or on `end` when it is given.
    void walk(const std::vector<int>& cells, std::optional<TwipPoint> end = std::nullopt,
              Qt::MouseButton button = Qt::LeftButton) {
        // When end is not given, the drag ends on the pond, which is the drop that starts the path
        // check.
        game->dragOver(*w, cells, end.value_or(pond()), button);
    }

    // One thing a child does on the window, by name.
    void act(const QString& step) {
        // Each step returns right after its action. A name that matches no step fails the test
        // through QFAIL.
        if (step == "A" || step == "B") return game->choosePath(*w, step);
        // The clear step clicks Label112. The step named cell clicks Label30.
        if (step == "clear") return game->mouse.click(*w, at(w->Label(112)));
        if (step == "cell") return game->mouse.click(*w, at(w->Label(30)));
        if (step == "walkA") return walk(pathA());
        if (step == "walkB") return walk(pathB());
        // The pond step picks the frog up and drops it on the pond without crossing a cell.
        if (step == "pond") return walk({});
        // The dropCell step carries the frog straight to Label30, and the outside step carries it
        // to a point that the rows treat as beyond the window.
        if (step == "dropCell") return walk({}, at(w->Label(30)));
        if (step == "outside") return walk({}, TwipPoint{13000, 3000});
        if (step == "reopen") { // MENU, then frog level 1, then its button "10"
            game->mouse.click(*w, at(w->Label(121)));
            app::Form23& menu = game->windows.menu();
            game->mouse.click(menu, at(*menu.find(QStringLiteral("Label1"))));
            level::LevelWindow& one = game->level(1);
            // The level-10 button is found by its caption among frog level 1's level buttons, not
            // by a fixed label number.
            for (int n : level::LevelWindow::kLevelButtonLabels)
                if (one.Label(n).caption() == "10") {
                    game->mouse.click(one, at(one.Label(n))); // frog level 1 unloads
                    break;
                }
            // After the round trip, only level 10 is loaded again.
            QVERIFY(w->loaded() && !one.loaded() && !menu.loaded());
            return;
        }
        QFAIL(qPrintable("unknown step " + step));
    }

private slots:
    // Unlike level 1's test, this window must be shown explicitly after it is created.
    void init() {
        game = std::make_unique<Game>();
        w = &game->twoPathLevel(10);
        w->show();
    }
    // W is cleared before the Game goes, because it points into the Game.
    void cleanup() {
        w = nullptr;
        game.reset();
    }

    // --- load, choice and clearing -------------------------------------------

    void the_load_disables_the_field_and_writes_the_letters() {
        QCOMPARE(w->caption(), QStringLiteral("VIANDOLI: Rana10  (2 viandoli possibili)"));
        for (int n = 1; n <= 107; ++n) {
            const Control& cell = w->Label(n);
            QCOMPARE(cell.backColor(), kBlank);
            QVERIFY(!cell.enabled());
            // Only Label1 and Label56 carry a caption at load: the red letters A and B.
            QCOMPARE(cell.caption(), n == 1    ? QStringLiteral("A")
                                     : n == 56 ? QStringLiteral("B")
                                               : QString());
            QCOMPARE(cell.width(), 615);
        }
        for (int n : {1, 56}) {
            const Control& letter = w->Label(n);
            QCOMPARE(letter.font().name, QStringLiteral("Tahoma"));
            QCOMPARE(letter.font().points, 20.0);
            QVERIFY(!letter.font().bold);
            QVERIFY(!letter.font().italic);
            QCOMPARE(letter.foreColor(), level::kRed);
            QCOMPARE(letter.alignment(), forms::Alignment::Center);
        }
        // The choice controls lie above everything else.
        QCOMPARE(w->controls().at(0)->name(), QStringLiteral("Label125"));
        QCOMPARE(w->controls().at(1)->name(), QStringLiteral("Label124"));
        QCOMPARE(w->controls().at(2)->name(), QStringLiteral("Label123"));
        QCOMPARE(w->Label(123).caption(), QStringLiteral("SCEGLI IL VIANDOLO"));
        QCOMPARE(w->Label(124).caption(), QStringLiteral("A"));
        QCOMPARE(w->Label(125).caption(), QStringLiteral("B"));
        QCOMPARE(w->Label(125).font().points, 12.0);
        QVERIFY(w->Label(125).font().bold);
        QCOMPARE(w->Label(125).mouseIcon(), &assets::picture(assets::Art::PointingHand));
        // The load leaves the choice waiting, the frog at its start and sceltaviandolo at 0.
        QCOMPARE(stateOf(*w), QStringLiteral("waiting"));
        QCOMPARE(spotOf(*w), QStringLiteral("start"));
        QCOMPARE(w->sceltaviandolo, 0.0f);
    }

    // Every transition of the choice that a mouse can reach: the steps that
    // lead to a state, the event, and the state it leads to.
    void the_choice_moves_between_its_states_data() {
        // Before holds space-separated step names for act, run before event. Scelta is the
        // expected sceltaviandolo: 1 for A, 2 for B.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("state");
        QTest::addColumn<float>("scelta");
        QTest::addColumn<QString>("frog");
        QTest::addColumn<int>("green");

        const QString waiting = "waiting", a = "A chosen", b = "B chosen", done = "completed";
        const QString clearedOn = "cleared, cells enabled", clearedOff = "cleared, cells disabled";
        // clang-format off
        QTest::newRow("load: waiting")                  << ""        << ""         << waiting    << 0.f << "start"   << 0;
        QTest::newRow("waiting, A")                     << ""        << "A"        << a          << 1.f << "start"   << 0;
        QTest::newRow("waiting, B")                     << ""        << "B"        << b          << 2.f << "start"   << 0;
        QTest::newRow("waiting, clear")                 << ""        << "clear"    << clearedOff << 0.f << "start"   << 0;
        QTest::newRow("waiting, a cell click is dead")  << ""        << "cell"     << waiting    << 0.f << "start"   << 0;
        QTest::newRow("waiting, a cell drop sends home") << ""       << "dropCell" << waiting    << 0.f << "start"   << 0;
        // Dropping on the pond with no choice hides the frog, and the later rows show the ways it
        // comes back.
        QTest::newRow("waiting, no choice yet: pond")   << ""        << "pond"     << waiting    << 0.f << "hidden"  << 0;
        // After reopen, the earlier choice B survives in sceltaviandolo, yet the window is waiting
        // again. The walk paints nothing and a pond drop sends the frog home.
        QTest::newRow("waiting, B kept: pond")          << "B reopen" << "pond"    << waiting    << 2.f << "start"   << 0;
        QTest::newRow("waiting, B kept: a walk is dead") << "B reopen" << "walkB"  << waiting    << 2.f << "start"   << 0;
        QTest::newRow("A chosen, clear")                << "A"       << "clear"    << clearedOn  << 1.f << "start"   << 0;
        QTest::newRow("B chosen, clear")                << "B"       << "clear"    << clearedOn  << 2.f << "start"   << 0;
        // A successful walk leaves the frog on the pond with 55 green cells and hands the buttons
        // and both letters back, which stateOf reads as completed.
        QTest::newRow("A chosen, path A: success")      << "A"       << "walkA"    << done       << 1.f << "pond"    << 55;
        QTest::newRow("B chosen, path B: success")      << "B"       << "walkB"    << done       << 2.f << "pond"    << 55;
        QTest::newRow("A chosen, a cell click")         << "A"       << "cell"     << a          << 1.f << "start"   << 1;
        QTest::newRow("A chosen, a drop on a cell")     << "A"       << "dropCell" << a          << 1.f << "Label30" << 1;
        QTest::newRow("A chosen, a check that fails")   << "A"       << "pond"     << a          << 1.f << "start"   << 0;
        // Walking path A after choosing B paints 55 cells, but the check sends the frog to
        // Label56, the first cell of path B.
        QTest::newRow("B chosen, path A fails")         << "B"       << "walkA"    << b          << 2.f << "Label56" << 55;
        QTest::newRow("A chosen, B is dead")            << "A cell"  << "B"        << a          << 1.f << "start"   << 1;
        QTest::newRow("B chosen, A is dead")            << "B cell"  << "A"        << b          << 2.f << "start"   << 1;
        QTest::newRow("cleared, A")                     << "B clear" << "A"        << a          << 1.f << "start"   << 0;
        QTest::newRow("cleared, B")                     << "A clear" << "B"        << b          << 2.f << "start"   << 0;
        QTest::newRow("cleared, the frog is dead")      << "A clear" << "walkA"    << clearedOn  << 1.f << "start"   << 0;
        QTest::newRow("cleared, a cell toggles")        << "A clear" << "cell"     << clearedOn  << 1.f << "start"   << 1;
        QTest::newRow("cleared early, cells are dead")  << "clear"   << "cell"     << clearedOff << 0.f << "start"   << 0;
        QTest::newRow("completed, A")                   << "B walkB" << "A"        << a          << 1.f << "start"   << 0;
        QTest::newRow("completed, B")                   << "A walkA" << "B"        << b          << 2.f << "start"   << 0;
        QTest::newRow("completed, clear")               << "A walkA" << "clear"    << clearedOn  << 1.f << "start"   << 0;
        QTest::newRow("completed, play goes on")        << "A walkA" << "walkA"    << done       << 1.f << "pond"    << 55;
        QTest::newRow("completed, a drop on a cell")    << "A walkA" << "dropCell" << done       << 1.f << "Label30" << 55;
        QTest::newRow("unloaded and shown again")       << "A cell"  << "reopen"   << waiting    << 1.f << "start"   << 0;
        // The frog lost on the pond before any choice, and the ways back.
        QTest::newRow("lost frog, A keeps it hidden")   << "pond"    << "A"        << a          << 1.f << "hidden"  << 0;
        QTest::newRow("lost frog cannot be picked up")  << "pond A"  << "walkA"    << a          << 1.f << "hidden"  << 0;
        QTest::newRow("lost frog, clear shows it")      << "pond A"  << "clear"    << clearedOn  << 1.f << "start"   << 0;
        QTest::newRow("lost frog, then a new choice")   << "pond A clear A" << "walkA" << done   << 1.f << "pond"    << 55;
        QTest::newRow("lost frog, a new load shows it") << "pond"    << "reopen"   << waiting    << 0.f << "start"   << 0;
        QTest::newRow("released outside the window")    << "A"       << "outside"  << a          << 1.f << "hidden"  << 0;
        QTest::newRow("released outside, clear")        << "A outside" << "clear"  << clearedOn  << 1.f << "start"   << 0;
        // clang-format on
    }
    void the_choice_moves_between_its_states() {
        QFETCH(QString, before);
        QFETCH(QString, event);
        QFETCH(QString, state);
        QFETCH(float, scelta);
        QFETCH(QString, frog);
        QFETCH(int, green);
        // SkipEmptyParts lets an empty before run no step at all.
        for (const QString& step : before.split(' ', Qt::SkipEmptyParts)) act(step);
        if (!event.isEmpty()) act(event);
        QCOMPARE(stateOf(*w), state);
        QCOMPARE(w->sceltaviandolo, scelta);
        QCOMPARE(spotOf(*w), frog);
        QCOMPARE(greenCount(*w), green);
    }

    // A disabled control takes no event: what happens over it happens to the
    // window. Before a choice the cells are disabled, after it the buttons.
    void disabled_controls_leave_everything_to_the_window_data() {
        // The same four rows run for level 10 and level 11, so both two-path windows must pass on
        // disabled controls to the window.
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("dropOn");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("frog");
        QTest::addColumn<float>("partenza");
        // clang-format off
        for (int k : {10, 11}) {
            const QByteArray l = "frog " + QByteArray::number(k) + ": ";
            // Green is a cell-range string, as for cellsOf. Here "1-6" means Label1 to Label6
            // painted by the walk.
            QTest::newRow(l + "before a choice a drop on a cell sends home") << k << ""  << "Label6"   << ""    << "start"  << 0.f;
            QTest::newRow(l + "after a choice a drop on a cell lands there") << k << "A" << "Label6"   << "1-6" << "Label6" << 1.f;
            QTest::newRow(l + "a drop on the disabled B sends home")         << k << "A" << "Label125" << "1-6" << "start"  << 0.f;
            QTest::newRow(l + "a drop on the disabled A sends home")         << k << "B" << "Label124" << "1-6" << "start"  << 0.f;
        }
        // clang-format on
    }
    void disabled_controls_leave_everything_to_the_window() {
        QFETCH(int, level);
        QFETCH(QString, choice);
        QFETCH(QString, dropOn);
        QFETCH(QString, green);
        QFETCH(QString, frog);
        QFETCH(float, partenza);
        // The window from init is unloaded before the row's level is opened.
        w->unload();
        w = &game->twoPathLevel(level);
        w->show();
        if (!choice.isEmpty()) act(choice);
        const float scelta = w->sceltaviandolo;
        // Clicks on the disabled buttons choose nothing and toggle nothing.
        for (int button : {124, 125})
            if (!w->Label(button).enabled()) game->mouse.click(*w, at(w->Label(button)));
        QCOMPARE(w->sceltaviandolo, scelta);
        QCOMPARE(greenCount(*w), 0);
        // The walk crosses Label1 to Label6 and then drops on dropOn. Before a choice the cells
        // are disabled, so the walk paints nothing.
        walk(labels(1, 6), at(*w->find(dropOn)));
        compareColours(*w, cellsOf(green));
        QCOMPARE(spotOf(*w), frog);
        QCOMPARE(w->partenza, partenza);
        QVERIFY(w->Image(2).visible()); // never lost this way
    }

    void a_letter_cell_is_a_cell_like_any_other() {
        act("A");
        // Once A is chosen, clicking the letter cell paints it kPath and its caption A stays.
        game->mouse.click(*w, at(w->Label(1)));
        QCOMPARE(w->Label(1).backColor(), kPath);
        QCOMPARE(w->Label(1).caption(), QStringLiteral("A"));
        act("clear"); // the letters and the choice stay
        QCOMPARE(w->Label(1).caption(), QStringLiteral("A"));
        // Choosing A has already removed B, so clear restores neither letter. partenza is back at
        // 0.
        QCOMPARE(w->Label(56).caption(), QString());
        QCOMPARE(w->partenza, 0.0f);
    }

    // --- the path check --------------------------------------------------------

    // The check of the chosen path: the cells painted in one drag that ends
    // on the pond, and where the frog ends.
    void the_check_of_the_chosen_path_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("painted");
        QTest::addColumn<QString>("frog");
        // HandedBack means a success: the buttons are re-enabled, both letters are shown again and
        // partenza returns to 0.
        QTest::addColumn<bool>("handedBack");
        // clang-format off
        QTest::newRow("A: exactly path A")             << "A" << "1-55"             << "pond"    << true;
        QTest::newRow("A: path A and a decoy")         << "A" << "1-55 94"          << "Label55" << false;
        QTest::newRow("A: path A and Label56")         << "A" << "1-55 56"          << "Label55" << false;
        // With Label30 missing, the frog stops at Label30, even though an extra decoy makes the
        // painted count 55.
        QTest::newRow("A: 54 of path A and a decoy")   << "A" << "1-29 31-55 100"   << "Label30" << false;
        QTest::newRow("A: the other path painted")     << "A" << "56-93 39-55"      << "Label1"  << false;
        QTest::newRow("A: decoys only")                << "A" << "94-107"           << "start"   << false;
        QTest::newRow("A: nothing painted")            << "A" << ""                 << "start"   << false;
        QTest::newRow("B: exactly path B")             << "B" << "56-93 39-55"      << "pond"    << true;
        QTest::newRow("B: path B and a decoy")         << "B" << "56-93 39-55 100"  << "Label55" << false;
        // With only its own cells painted, the frog stops at Label93, the junction. If 17 other
        // cells are added, making 55 in all, it stops at Label39 instead.
        QTest::newRow("B: own cells only")             << "B" << "56-93"            << "Label93" << false;
        QTest::newRow("B: own cells and 17 others")    << "B" << "56-93 94-107 1-3" << "Label39" << false;
        QTest::newRow("B: gap at the junction")        << "B" << "56-93 40-55"      << "Label39" << false;
        QTest::newRow("B: gap in the shared stretch")  << "B" << "56-93 39-44 46-55" << "Label45" << false;
        QTest::newRow("B: gap in its own cells")       << "B" << "56-70 72-93 39-55" << "Label71" << false;
        QTest::newRow("B: shared stretch only")        << "B" << "39-55"            << "Label56" << false;
        QTest::newRow("B: the other path painted")     << "B" << "1-55"             << "Label56" << false;
        QTest::newRow("B: nothing painted")            << "B" << ""                 << "start"   << false;
        // Before a choice, the walk paints nothing and the pond drop hides the frog.
        QTest::newRow("no choice yet: a walk on path A") << "" << "1-55"            << "hidden"  << false;
        QTest::newRow("no choice yet: nothing")        << ""  << ""                 << "hidden"  << false;
        // clang-format on
    }
    void the_check_of_the_chosen_path() {
        QFETCH(QString, choice);
        QFETCH(QString, painted);
        QFETCH(QString, frog);
        QFETCH(bool, handedBack);
        if (!choice.isEmpty()) act(choice);
        // CellsOf turns ranges such as "56-93 39-55" into cell numbers in that order, and the walk
        // follows them.
        const std::vector<int> cells = cellsOf(painted);
        walk(cells);
        QCOMPARE(spotOf(*w), frog);
        const bool chosen = !choice.isEmpty();
        // Both buttons stay enabled only when no choice was made or the check succeeded.
        QCOMPARE(w->Label(124).enabled(), handedBack || !chosen);
        QCOMPARE(w->Label(125).enabled(), handedBack || !chosen);
        if (handedBack)
            QCOMPARE(w->Label(1).caption() + w->Label(56).caption(), QStringLiteral("AB"));
        // A failed check keeps partenza at 1 from the one pick-up, and a success resets it to 0.
        QCOMPARE(w->partenza, handedBack ? 0.0f : 1.0f);
        QCOMPARE(w->sceltaviandolo, choice == "A" ? 1.0f : choice == "B" ? 2.0f : 0.0f);
        // The check paints nothing; before a choice the walk paints nothing either.
        compareColours(*w, chosen ? cells : std::vector<int>{});
    }

    // stagno, controllo, controllo1 and controllo2 hold 16-bit whole numbers,
    // and nothing at all until the first pick-up.
    void the_counts_hold_nothing_until_the_first_pick_up() {
        for (const level::Count16* count :
             {&w->stagno, &w->controllo, &w->controllo1, &w->controllo2})
            QCOMPARE(held(*count), -1);
        act("B");
        // The walk covers path B plus decoy 100, 56 cells in all, and ends on the pond. The extra
        // cell makes the check fail at Label55.
        walk(join(pathB(), {100}));
        QCOMPARE(spotOf(*w), QStringLiteral("Label55"));
        // Stagno 56 counts every painted cell. Controllo1 38 and controllo2 17 count path B's own
        // cells and its shared stretch. controllo3 55 is 38 plus 17.
        QCOMPARE(held(w->stagno), 56);
        QCOMPARE(held(w->controllo), 0); // the pick-up's 0; path B leaves it
        QCOMPARE(held(w->controllo1), 38);
        QCOMPARE(held(w->controllo2), 17);
        QCOMPARE(w->controllo3, 55.0f);
        QCOMPARE(w->controlloviandolo1, 38.0f);
        QCOMPARE(w->controlloviandolo2, 17.0f);
        w->stagno1 = 7;
        act("clear"); // the check failed: the choice is handed back by clearing
        act("A");
        walk(pathA());
        QCOMPARE(spotOf(*w), QStringLiteral("pond"));
        // This time only path A's 55 cells are painted, so stagno and controllo both reach 55 and
        // the walk succeeds.
        QCOMPARE(held(w->stagno), 55);
        QCOMPARE(held(w->controllo), 55);
        QCOMPARE(held(w->controllo1), 0); // the pick-up reset it
        QCOMPARE(w->controllo3, 0.0f);
        QCOMPARE(w->stagno1, 0.0f);
        QCOMPARE(w->controlloviandolo1, 38.0f); // neither reset nor counted
    }

    // --- drops and buttons -----------------------------------------------------

    void drops_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("painted");
        QTest::addColumn<QString>("target");
        // Button 2 stands for the right button, which erases as it drags, and any other value
        // stands for the left button.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("frog");
        QTest::addColumn<float>("partenza");
        QTest::addColumn<QString>("state");
        // Label45 is a plain cell here: a path painted up to it is no success,
        // and an erasing drop does not move the frog elsewhere.
        // clang-format off
        QTest::newRow("Label45, path A painted to it") << "A" << "1-44" << "Label45" << 1 << "Label45" << 1.f << "A chosen";
        QTest::newRow("Label45, erasing")              << "A" << ""     << "Label45" << 2 << "Label45" << 1.f << "A chosen";
        QTest::newRow("another cell")                  << "B" << ""     << "Label80" << 1 << "Label80" << 1.f << "B chosen";
        // Dropping on the heading, a button or the window sends the frog home with partenza 0. The
        // title band, Label108, sends it home but keeps partenza at 1.
        QTest::newRow("the choice heading")            << "A" << "1-5"  << "Label123" << 1 << "start"  << 0.f << "A chosen";
        QTest::newRow("button A before a choice")      << ""  << ""     << "Label124" << 1 << "start"  << 0.f << "waiting";
        QTest::newRow("button B, disabled")            << "A" << ""     << "Label125" << 1 << "start"  << 0.f << "A chosen";
        QTest::newRow("a level button")                << "A" << ""     << "Label113" << 1 << "start"  << 0.f << "A chosen";
        QTest::newRow("the title band")                << "A" << ""     << "Label108" << 1 << "start"  << 1.f << "A chosen";
        QTest::newRow("the window")                    << "A" << ""     << "window"   << 1 << "start"  << 0.f << "A chosen";
        // clang-format on
    }
    void drops() {
        QFETCH(QString, choice);
        QFETCH(QString, painted);
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(QString, frog);
        QFETCH(float, partenza);
        QFETCH(QString, state);
        if (!choice.isEmpty()) act(choice);
        // This point is checked to lie on no control, so a drop there lands on the window itself.
        const TwipPoint open{1400, 3300};
        QVERIFY(!w->controlAt(open.x, open.y));
        const TwipPoint end = target == "window" ? open : at(*w->find(target));
        walk(cellsOf(painted), end, button == 2 ? Qt::RightButton : Qt::LeftButton);
        QCOMPARE(spotOf(*w), frog);
        QCOMPARE(w->partenza, partenza);
        QCOMPARE(stateOf(*w), state);
        // Labella holds the cell number minus 1. For example, a frog on Label45 leaves labella 44.
        if (frog.startsWith("Label")) QCOMPARE(w->labella, float(frog.mid(5).toInt() - 1));
        QVERIFY(w->printedLines().isEmpty());
    }

    // --- the field -------------------------------------------------------------

    void the_field_holds_both_paths() {
        // The design data is checked directly here, without any window or mouse.
        const level::LevelDesign& d = *levels::design(10);
        QVERIFY(d.twoPaths);
        const level::TwoPaths& two = *d.twoPaths;
        const FieldMap f = fieldOfGrid(d);
        QCOMPARE(int(f.squares.size()), 107);
        QCOMPARE(f.squares.begin()->first, 1);
        QCOMPARE(f.squares.rbegin()->first, 107);

        // The data names path B's own cells and shared stretch, and path A as 1..55.
        QCOMPARE(d.pathLength, 55);
        // The design describes path B by its own cells, 56 to 93, and its shared stretch, 39 to
        // 55. The junction is the last own cell, 93.
        QCOMPARE(labels(two.ownFirst, two.ownFirst + two.ownCount - 1), labels(56, 93));
        QCOMPARE(labels(two.sharedFirst, two.sharedFirst + two.sharedCount - 1), labels(39, 55));
        QCOMPARE(two.junction, two.ownFirst + two.ownCount - 1);

        // Each path runs cell to neighbouring cell, and touches itself nowhere
        // else: no short cut.
        for (const std::vector<int>& path : {pathA(), pathB()}) compareNoShortCut(f, path);
        // Path A and path B's own cells meet only at the junction.
        for (int a = 1; a <= 38; ++a)
            for (int b = 56; b <= 93; ++b) QVERIFY(!f.adjacent(a, b));
        const std::vector<int> own = labels(56, 93);
        for (int s = 39; s <= 55; ++s)
            QCOMPARE(std::count_if(own.begin(), own.end(), [&](int b) { return f.adjacent(s, b); }),
                     std::ptrdiff_t(s == 39 ? 1 : 0));
        QVERIFY(f.adjacent(93, 39));

        // Forks, ends: the decoy branch leaves path A at Label4.
        std::map<int, std::vector<int>> byCount = cellsByNeighbourCount(f);
        QCOMPARE(byCount[0], std::vector<int>{});
        QCOMPARE(byCount[1], (std::vector<int>{1, 55, 56, 107}));
        QCOMPARE(byCount[3], (std::vector<int>{4, 39}));
        QCOMPARE(byCount[4], std::vector<int>{});
        QVERIFY(f.adjacent(4, 94));
        for (int n = 94; n < 107; ++n) QVERIFY(f.adjacent(n, n + 1));

        // Both paths begin beside the frog: A to its right, B below it.
        const auto rects = level::cellRects(d);
        // The frog's rectangle is 600 by 510 twips at the design's start. Label1 lies 120 twips to
        // its right on the same top, and Label56 lies 90 twips below.
        const forms::TwipRect frog{d.start.left, d.start.top, 600, 510};
        QCOMPARE(rects[1]->left - (frog.left + frog.width), 120);
        QCOMPARE(rects[1]->top, frog.top);
        QCOMPARE(rects[56]->top - (frog.top + frog.height), 90);
        QCOMPARE(rects[56]->left, 480);
        // No cell may overlap the frog, so the frog never covers a cell.
        for (int n = 1; n <= 107; ++n) {
            const auto [across, down] = overlap(frog, *rects[n]);
            QVERIFY(across <= 0 || down <= 0);
        }

        // The cells over the pond, and the near misses beside and below it.
        const forms::TwipRect pond = d.pond.rect;
        std::vector<int> over;
        for (int n = 1; n <= 107; ++n) {
            const auto [across, down] = overlap(pond, *rects[n]);
            if (across > 0 && down > 0) over.push_back(n);
        }
        // Nine cells overlap the pond. Label54 and Label55 lie wholly inside, since 615 is a full
        // cell side. Label53 overlaps 495 across and Label85 to Label90 overlap 135 across.
        QCOMPARE(over, join({53, 54, 55}, labels(85, 90)));
        for (int n : {54, 55}) {
            QCOMPARE(overlap(pond, *rects[n]).first, 615);
            QCOMPARE(overlap(pond, *rects[n]).second, 615);
        }
        QCOMPARE(overlap(pond, *rects[53]).first, 495);
        for (int n = 85; n <= 90; ++n) QCOMPARE(overlap(pond, *rects[n]).first, 135);
        // Cells 48 to 52 miss the pond by 105 twips across, and cells 76 to 84 miss it by 105
        // twips down.
        for (int n = 48; n <= 52; ++n) QCOMPARE(overlap(pond, *rects[n]).first, -105);
        for (int n = 76; n <= 84; ++n) QCOMPARE(overlap(pond, *rects[n]).second, -105);

        // The choice controls stand in open ground.
        for (const forms::TwipRect& c : {two.choiceHeading, two.choiceA, two.choiceB})
            for (int n = 1; n <= 107; ++n) {
                const auto [across, down] = overlap(c, *rects[n]);
                QVERIFY(across <= 0 || down <= 0);
            }
    }
};

QTEST_MAIN(FrogLevel10Test)
#include "test_frog_level_10.moc"
