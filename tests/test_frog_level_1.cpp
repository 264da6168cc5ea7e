// Frog level 1, the reference level window, played with the mouse: the load,
// the cells' clicks, the paint modes, the repaint at the pick-up and the
// window's state, which outlives the window.

#include "assets/art.h"
#include "game.h"

#include <QtTest>

using level::kBlank;
using level::kPath;
using level::LevelWindow;
using namespace testing;

// Each test drives level 1 through Game's simulated mouse and then reads the window's controls and
// its float fields. Only the test class is declared here.
class FrogLevel1Test : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from a new Game with level 1 open. frog points into that Game, so it is
    // valid only until cleanup resets the Game.
    void init() {
        game = std::make_unique<Game>();
        frog = &game->open(1);
    }
    void cleanup() { game.reset(); }

    void the_load_gives_a_blank_field() {
        // The field is Label1 to Label107, and celle is indexed from zero. For example, celle[49]
        // must be the control for Label50.
        for (int n = 1; n <= 107; ++n) {
            const forms::Control& cell = frog->Label(n);
            QCOMPARE(cell.backColor(), kBlank);
            QVERIFY(cell.caption().isEmpty());
            QCOMPARE(cell.width(), 615); // Label67 too, designed 600 x 600
            QCOMPARE(cell.height(), 615);
            QCOMPARE(cell.mouseIcon(), &assets::picture(assets::Art::Brush));
            QCOMPARE(frog->celle[n - 1], &cell);
        }
        QVERIFY(!frog->Image(3).visible());
        QCOMPARE(placeOf(*frog).top, 600);
        QCOMPARE(placeOf(*frog).left, 360);
        QCOMPARE(frog->caption(), QStringLiteral("VIANDOLI: Rana1"));
        // livelli is indexed by level number. Slot 1 holds this window and slot 0 stays empty.
        QCOMPARE(frog->livelli[1], frog);
        QVERIFY(!frog->livelli[0]);
    }

    // One left click turns a blank cell to kPath. Any other colour, kPath or the stray 0x123456,
    // goes back to kBlank. The click leaves partenza, colore and the frog image alone.
    void a_click_toggles_a_cell_and_nothing_else() {
        forms::Control& cell = frog->Label(50);
        game->mouse.click(cell);
        QCOMPARE(cell.backColor(), kPath);
        game->mouse.click(cell, Qt::RightButton);
        QCOMPARE(cell.backColor(), kBlank);
        cell.setBackColor(0x123456); // any other colour becomes blank
        game->mouse.click(cell);
        QCOMPARE(cell.backColor(), kBlank);
        QCOMPARE(frog->partenza, 0.0f);
        QCOMPARE(frog->colore, 0.0f);
        QVERIFY(frog->Image(2).visible());
    }

    // A benchmark, not a timed test: `test_frog_level_1 -tickcounter
    // a_pointer_move_during_a_drag` shows what 43 pointer moves over the path
    // cost (hit-test, one drag-over, one cell's repaint each).
    void a_pointer_move_during_a_drag() {
        // These are the centres of Label1 to Label43, the cells that one drag passes over in
        // order.
        const std::vector<TwipPoint> route = cellCentres(*frog, 1, 43);
        // Pressing on a visible point of Image(2) picks the frog up, so every move inside the
        // benchmark happens during a drag.
        game->mouse.press(*frog, uncoveredPoint(frog->Image(2)));
        QBENCHMARK {
            for (const TwipPoint& p : route) game->mouse.move(*frog, p);
        }
        // The drag ends on Label43's centre. Label43 being kPath shows that the left-button moves
        // painted the path.
        game->mouse.release(*frog, route.back());
        QCOMPARE(frog->Label(43).backColor(), kPath);
    }

    void paint_modes_data() {
        // Each row plays one pick-up per button in turn. For example, {Left, Middle} plays two
        // drags.
        QTest::addColumn<QList<int>>("buttons"); // the buttons of successive pick-ups
        QTest::addColumn<float>("colore");
        QTest::addColumn<bool>("green"); // Label50 after the last drag over it
        QTest::newRow("left paints green") << QList<int>{Qt::LeftButton} << 1.f << true;
        QTest::newRow("right paints orange")
            << QList<int>{Qt::LeftButton, Qt::RightButton} << 2.f << false;
        QTest::newRow("first-ever middle paints nothing")
            << QList<int>{Qt::MiddleButton} << 0.f << false;
        QTest::newRow("middle keeps the last mode")
            << QList<int>{Qt::LeftButton, Qt::MiddleButton} << 1.f << true;
        QTest::newRow("middle after right")
            << QList<int>{Qt::RightButton, Qt::MiddleButton} << 2.f << false;
    }
    // Each pick-up crosses Label50 and lets go on the band. So partenza counts the pick-ups, while
    // colore shows the paint mode: 1 after a left pick-up, 2 after a right one, and unchanged
    // after a middle one.
    void paint_modes() {
        QFETCH(QList<int>, buttons);
        QFETCH(float, colore);
        QFETCH(bool, green);
        const TwipPoint cell = uncoveredPoint(frog->Label(50));
        // This point in twips lies on the title band, where a release sends the frog home.
        const TwipPoint band{6000, 300};
        for (int b : buttons) {
            game->mouse.press(*frog, uncoveredPoint(frog->Image(2)), Qt::MouseButton(b));
            QVERIFY(!frog->Image(2).visible());
            QVERIFY(frog->dragSource());
            game->mouse.move(*frog, cell);
            game->mouse.move(*frog, band);
            game->mouse.release(*frog, band, Qt::MouseButton(b)); // home, partenza kept
            QVERIFY(frog->Image(2).visible());
        }
        QCOMPARE(frog->colore, colore);
        // For example, the row {Right, Middle} leaves partenza at 2 and colore at 2.
        QCOMPARE(frog->partenza, float(buttons.size()));
        QCOMPARE(frog->Label(50).backColor(), green ? kPath : kBlank);
    }

    void the_repaint_at_the_pick_up_data() {
        QTest::addColumn<QString>("before");
        // Before each row, the chosen cell is set to kPath. The test then checks whether a
        // right-button pick-up repaints it.
        QTest::addColumn<int>("cell");       // the cell to look at
        QTest::addColumn<bool>("repainted"); // turned orange by a right-button pick-up
        QTest::newRow("after a drop on Label50 (row 8)") << "drop50" << 50 << true;
        QTest::newRow("after a drop on Label2 (row 1)") << "drop2" << 2 << false;
        QTest::newRow("at the start after the title band") << "band" << 50 << false;
        QTest::newRow("after a success, labella 0: Label1") << "success" << 1 << true;
        QTest::newRow("on a gap: the last dropped cell, not the gap") << "gap" << 50 << true;
        QTest::newRow("the gap itself is not repainted") << "gap" << 30 << false;
        QTest::newRow("after a reload: at the start") << "reload" << 50 << false;
    }
    void the_repaint_at_the_pick_up() {
        QFETCH(QString, before);
        QFETCH(int, cell);
        QFETCH(bool, repainted);
        const TwipPoint pond = uncoveredPoint(frog->Image(1));
        // Each drop is a whole drag that ends on a visible point of cell n.
        auto dropOnCell = [&](int n) { game->dropAt(*frog, uncoveredPoint(frog->Label(n))); };
        if (before == "drop50") dropOnCell(50);
        if (before == "drop2") dropOnCell(2);
        if (before == "band") {
            dropOnCell(50);
            game->dropAt(*frog, {6000, 300});
        }
        if (before == "success") {
            game->clickCells(*frog, labels(1, 43));
            game->dropAt(*frog, pond);
            game->dropAt(*frog, pond); // partenza 2, still in the pond
        }
        if (before == "gap") {
            dropOnCell(50);
            game->clickCells(*frog, join(labels(1, 29), labels(31, 43)));
            game->dropAt(*frog, pond);
            QCOMPARE(placeOf(*frog).top, frog->Label(30).top());
        }
        if (before == "reload") {
            dropOnCell(50);
            dropOnCell(50);
            frog->unload();
            frog->show();
        }
        // Label30 is left blank, so the gap rows can check that the pick-up repaints the last
        // dropped cell and not the gap.
        if (cell != 30) frog->Label(cell).setBackColor(kPath);
        game->mouse.press(*frog, uncoveredPoint(frog->Image(2)), Qt::RightButton);
        QCOMPARE(frog->Label(cell).backColor(), repainted || cell == 30 ? kBlank : kPath);
        // Releasing on the title band ends the drag so that cleanup starts from a dropped frog.
        game->mouse.release(*frog, {6000, 300}, Qt::RightButton);
    }

    void the_state_outlives_the_window_while_the_field_comes_back_blank() {
        game->dropAt(*frog, uncoveredPoint(frog->Label(50)), Qt::RightButton);
        game->dropAt(*frog, uncoveredPoint(frog->Label(63)));
        game->mouse.click(frog->Label(121)); // "MENU"
        // After MENU, Form23 is the only loaded window and the level itself is unloaded.
        QCOMPARE(game->loadedWindows(), QStringList{"Form23"});
        QVERIFY(!frog->loaded());
        game->mouse.click(*game->windows.menu().find("Label1")); // "VIANDOLI RANOCCHIA"
        QCOMPARE(game->loadedWindows(), QStringList{"Form1"});
        QCOMPARE(frog->partenza, 2.f);
        QCOMPARE(frog->colore, 1.f);
        QCOMPARE(frog->labella, 62.f);
        QCOMPARE(frog->Label(63).backColor(), kBlank);
        QCOMPARE(placeOf(*frog).top, 600);
        QVERIFY(frog->Image(2).visible());
    }

private:
    std::unique_ptr<Game> game;
    LevelWindow* frog = nullptr;
};

QTEST_MAIN(FrogLevel1Test)
#include "test_frog_level_1.moc"
