// Bunny level 1: the bunny window played with the mouse, and the level's field
// held against its design (the path, its forks, the decoy groups and the loop).

#include "assets/art.h"
#include "game.h"
#include "level/bunny_level_window.h"
#include "levels/levels.h"

#include <QtTest>
#include <map>
#include <set>

using level::kBlank;
using level::kPath;
using level::LevelWindow;
using namespace testing;

namespace {

constexpr int kStartTop = 3120;
constexpr int kStartLeft = 10800;
// Points at the top-left corner of a pixel: the window reads that pixel as
// 7 twips further right and down, still inside the same controls.
constexpr TwipPoint kCarrots{1080, 1200};          // below the title band
constexpr TwipPoint kCarrotsUnderTitle{1080, 600}; // the title band's lowest pixel row
constexpr TwipPoint kBackground{6000, 6600};

} // namespace

class BunnyLevel1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Game> game;
    LevelWindow* bunny = nullptr;

    LevelWindow& open() {
        bunny = &game->open(12);
        return *bunny;
    }
    forms::Control& rabbit() const { return bunny->Image(2); }
    void comparePlace(int top, int left) const {
        QCOMPARE(rabbit().top(), top);
        QCOMPARE(rabbit().left(), left);
        QVERIFY(rabbit().visible());
    }

private slots:
    void init() { game = std::make_unique<Game>(); }
    void cleanup() {
        game.reset();
        bunny = nullptr;
    }

    void the_menu_opens_the_level_and_the_carrots_are_reached() {
        app::Form23& menu = game->windows.menu();
        menu.show();
        game->mouse.click(*menu.find(QStringLiteral("Label2"))); // "VIANDOLI CONIGLIETTO"
        QCOMPARE(game->loadedWindows(), QStringList{QStringLiteral("Form12")});
        bunny = &game->level(12);
        QVERIFY(dynamic_cast<level::BunnyLevelWindow*>(bunny));
        QVERIFY(bunny->caption().contains(QStringLiteral("VIANDOLI: Coniglietto1")));
        comparePlace(kStartTop, kStartLeft);

        game->dragOver(*bunny, labels(1, 44), kCarrots);
        compareGreen(*bunny, setOf(labels(1, 44)));
        comparePlace(240, 840);

        game->mouse.click(bunny->Label(121)); // "MENU"
        QCOMPARE(game->loadedWindows(), QStringList{QStringLiteral("Form23")});
        QCOMPARE(game->ends, 0);
    }

    void the_window_as_designed() {
        open();
        const QStringList expected =
            QStringList{"Image2", "Image6", "Image5", "Image4", "Image3", "Label122", "Label121"} +
            labelNames(120, 108) + labelNames(107, 44) + labelNames(34, 1) + labelNames(41, 35) +
            labelNames(42, 43) + QStringList{"Image1"};
        QCOMPARE(stackingOrder(*bunny),
                 expected); // 128 controls, the bunny on top, the carrots lowest

        comparePictures(*bunny, {{2, {10800, 3120, 945, 1500}, assets::Art::Bunny},
                                 {1, {240, 480, 1695, 1200}, assets::Art::Carrots},
                                 {4, {120, 2520, 855, 915}, assets::Art::Strawberries},
                                 {5, {240, 4680, 1695, 1095}, assets::Art::Pear},
                                 {6, {120, 6840, 855, 765}, assets::Art::Apple}});
        QCOMPARE(rabbit().dragIcon(), &assets::picture(assets::Art::BunnyDragIcon));
        QCOMPARE(bunny->Label(108).caption(),
                 QStringLiteral("AIUTA IL CONIGLIETTO A RAGGIUNGERE LE CAROTE"));
        QCOMPARE(bunny->Label(67).rect(), (forms::TwipRect{840, 7680, 615, 615}));

        // The caption k opens bunny level k, which is level k + 11.
        for (int i = 0; i < 10; ++i) {
            const int k = i + 2;
            QCOMPARE(bunny->Label(LevelWindow::kLevelButtonLabels[i]).caption(),
                     QString::number(k));
            QCOMPARE(bunny->levelDesign().levelButtons[i].level, k + 11);
        }

        // Where a cell and another control overlap, and by how much (twips squared).
        const std::map<QString, int> designed{{"Image2 Label1", 255 * 540},
                                              {"Image3 Label41", 135 * 15},
                                              {"Label121 Label71", 15 * 15},
                                              {"Label121 Label72", 615 * 15},
                                              {"Label121 Label75", 255 * 15}};
        QCOMPARE(cellOverlaps(*bunny), designed);
        QCOMPARE(overlapArea(bunny->Label(108).rect(), bunny->Image(1).rect()), 1695 * 135);
    }

    void the_field() {
        const level::LevelDesign& d = *levels::design(12);
        QCOMPARE(d.pathLength, 44);
        const FieldMap f = fieldOfCells(d);
        compareCellsOnTheGrid(f); // every cell on the grid
        if (QTest::currentTestFailed()) return;
        QCOMPARE(f.squares.at(1), (Square{17, 6}));
        QCOMPARE(f.squares.at(44), (Square{0, 2}));

        // The path: each cell beside the next, and no short cut.
        compareNoShortCut(f, labels(1, 44));

        std::map<int, std::vector<int>> byCount = cellsByNeighbourCount(f);
        QVERIFY(byCount.begin()->first >= 1 && byCount.rbegin()->first <= 3);
        QCOMPARE(setOf(byCount[3]), (std::set<int>{2, 23, 25, 34, 53, 55, 58, 69, 105}));
        QCOMPARE(setOf(byCount[1]), (std::set<int>{1, 44, 56, 57, 59, 60, 65, 66, 79, 85, 87}));

        // The decoys fall into five groups, each touching the path where designed.
        std::set<int> network = setOf(labels(45, 56));
        for (int n : join(join(labels(66, 85), labels(88, 107)), {58})) network.insert(n);
        QCOMPARE(int(network.size()), 53);
        const std::map<std::set<int>, std::set<int>> designed{{{59}, {23}},
                                                              {{86, 87}, {25}},
                                                              {{61, 62, 63, 64, 65}, {34}},
                                                              {{57, 60}, {}},
                                                              {network, {2}}};
        QCOMPARE(decoyGroups(f, 44), designed);                  // cells -> path cells they touch
        QCOMPARE(f.neighbours.at(2), (std::set<int>{1, 3, 84})); // the network's only way in

        // The loop of 38 cells in the network.
        const std::vector<int> loop{58,  45,  46, 47, 48, 49,  50,  51, 52, 53, 96, 102, 103,
                                    104, 105, 76, 91, 69, 70,  71,  72, 75, 93, 94, 95,  97,
                                    92,  77,  74, 78, 88, 101, 100, 98, 73, 99, 89, 90};
        QCOMPARE(int(setOf(loop).size()), 38);
        compareChain(f, loop);
        QVERIFY2(f.adjacent(loop.back(), loop.front()), qPrintable(QString::number(loop.back())));
        // The three branches that leave it, each ending in dead ends.
        for (const std::vector<int>& branch : {std::vector<int>{53, 54, 55, 56},
                                               {55, 83, 82, 81, 80, 79},
                                               {105, 106, 107, 85},
                                               {69, 68, 67, 66}})
            compareChain(f, branch);
        QVERIFY(f.adjacent(84, 58));
    }

    // The bunny's last drop on a cell is on Label50, left blank by a right-button
    // drag; then it is dropped elsewhere, and a left-button pick-up follows.
    void the_repaint_at_the_pick_up_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("painted"); // path cells clicked green before the second drop
        QTest::addColumn<bool>("repaints");
        const QPoint none;
        const QPoint carrots(kCarrots.x, kCarrots.y);
        QTest::newRow("on the cell") << "Label50" << none << 0 << true;
        QTest::newRow("on the carrots after a success") << QString() << carrots << 44 << true;
        QTest::newRow("on the first gap, Label11") << QString() << carrots << 10 << true;
        QTest::newRow("home from the carrots") << QString() << carrots << 0 << false;
        QTest::newRow("home from the strawberries") << "Image4" << none << 0 << false;
        QTest::newRow("home from the pear") << "Image5" << none << 0 << false;
        QTest::newRow("home from the apple") << "Image6" << none << 0 << false;
        QTest::newRow("home from the title band")
            << QString() << QPoint(kCarrotsUnderTitle.x, kCarrotsUnderTitle.y) << 0 << false;
        QTest::newRow("home from the background")
            << QString() << QPoint(kBackground.x, kBackground.y) << 0 << false;
    }
    void the_repaint_at_the_pick_up() {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(int, painted);
        QFETCH(bool, repaints);
        open();
        game->dropAt(*bunny, uncoveredPoint(bunny->Label(50)), Qt::RightButton);
        game->clickCells(*bunny, labels(1, painted));
        game->dropAt(*bunny, pointOf(*bunny, control, {at.x(), at.y()}), Qt::RightButton);
        QCOMPARE(bunny->labella, 49.f);
        QCOMPARE(bunny->Label(50).backColor(), kBlank);

        const TwipPoint on = uncoveredPoint(rabbit());
        game->mouse.press(*bunny, on);
        QCOMPARE(bunny->Label(50).backColor(), repaints ? kPath : kBlank);
        QCOMPARE(bunny->Label(11).backColor(), painted == 44 ? kPath : kBlank);
        QVERIFY(!rabbit().visible());
        game->mouse.release(*bunny, on);
    }

    void the_part_of_Label1_under_the_bunny() {
        open();
        const TwipPoint covered{10905, 4200}; // Label1's, under the bunny at its start
        QCOMPARE(bunny->controlAt(covered.x, covered.y), &rabbit());

        game->mouse.press(*bunny, covered); // a pick-up, not a press on the cell
        QVERIFY(!rabbit().visible());
        QCOMPARE(bunny->partenza, 1.f);
        game->mouse.release(*bunny, covered); // the bunny hidden, the cell takes the drop
        comparePlace(3080, 10440);
        QCOMPARE(bunny->labella, 0.f);
        QCOMPARE(bunny->Label(1).backColor(), kBlank); // no click, no drag-over

        game->mouse.click(bunny->Label(112)); // home again
        game->dragCharacter(*bunny, {covered, kBackground});
        QCOMPARE(bunny->Label(1).backColor(), kPath); // painted like the rest of the cell
    }

    // The bunny on a cell stands 1000 twips above it, a third of a pixel off
    // the pixel grid: every pixel drawn as the bunny picks it up, and the
    // pixels around it do not.
    void the_bunny_takes_the_mouse_where_it_is_drawn() {
        open();
        game->dropAt(*bunny, centreOf(bunny->Label(20)));
        QCOMPARE(rabbit().top() % forms::kTwipsPerPixel, 5);
        const QRect drawn = rabbit().rect().toPixels();
        const int x = drawn.center().x(), y = drawn.center().y();
        const struct {
            QPoint pixel;
            bool picksUp;
        } cases[] = {{{x, drawn.top()}, true},    {{x, drawn.top() - 1}, false},
                     {{x, drawn.bottom()}, true}, {{x, drawn.bottom() + 1}, false},
                     {{drawn.left(), y}, true},   {{drawn.left() - 1, y}, false},
                     {{drawn.right(), y}, true},  {{drawn.right() + 1, y}, false}};
        for (const auto& c : cases) {
            const TwipPoint at{c.pixel.x() * forms::kTwipsPerPixel,
                               c.pixel.y() * forms::kTwipsPerPixel};
            game->mouse.press(*bunny, at);
            QVERIFY2(rabbit().visible() != c.picksUp,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(c.pixel.x()).arg(c.pixel.y())));
            // Back on the cell, or released outside the window: no click.
            game->mouse.release(*bunny,
                                c.picksUp ? centreOf(bunny->Label(20)) : TwipPoint{13000, 0});
            QCOMPARE(rabbit().rect().toPixels(), drawn);
        }
    }
};

QTEST_MAIN(BunnyLevel1Test)
#include "test_bunny_level_1.moc"
