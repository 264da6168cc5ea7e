// Bunny level 1: the bunny window played with the mouse, and the level's field
// held against its design (the path, its forks, the decoy groups and the loop).

#include "app/menu.h"
#include "assets/art.h"
#include "game.h"
#include "level/bunny_level_window.h"
#include "levels/levels.h"

#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

using level::kBlank;
using level::kPath;
using level::LevelWindow;
using testing::Game;
using testing::join;
using testing::labels;
using testing::TwipPoint;
using testing::uncoveredPoint;

namespace {

constexpr int kStartTop = 3120;
constexpr int kStartLeft = 10800;
// Points on whole pixels, so that the twips read back are these.
constexpr TwipPoint kCarrots{1080, 1200};          // below the title band
constexpr TwipPoint kCarrotsUnderTitle{1080, 600}; // the title band's lowest pixel row
constexpr TwipPoint kBackground{6000, 6600};

// A point named by a control ("Image4") or given in twips.
TwipPoint pointOf(const LevelWindow& w, const QString& control, QPoint at) {
    if (control.isEmpty()) return {at.x(), at.y()};
    return uncoveredPoint(*w.find(control));
}

// --- the field as a grid of (column, row) ---

using Square = std::pair<int, int>;

std::map<int, Square> squares(const level::LevelDesign& d) {
    std::map<int, Square> at;
    const auto rects = level::cellRects(d);
    for (int n = 1; n <= level::kCellCount; ++n) {
        if (!rects[n]) continue;
        const forms::TwipRect r = *rects[n];
        if ((r.left - 240) % 600 == 0 && (r.top - 480) % 600 == 0)
            at[n] = {(r.left - 240) / 600, (r.top - 480) / 600};
    }
    return at;
}

bool adjacent(const std::map<int, Square>& at, int a, int b) {
    const auto [ca, ra] = at.at(a);
    const auto [cb, rb] = at.at(b);
    return std::abs(ca - cb) + std::abs(ra - rb) == 1;
}

std::set<int> neighbours(const std::map<int, Square>& at, int n) {
    std::set<int> result;
    for (const auto& [m, square] : at)
        if (m != n && adjacent(at, n, m)) result.insert(m);
    return result;
}

std::set<int> setOf(const std::vector<int>& v) { return {v.begin(), v.end()}; }

int overlapArea(const forms::TwipRect& a, const forms::TwipRect& b) {
    const int w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const int h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<int>)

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
    // Every cell green exactly when `green` names it.
    void compareGreen(const std::set<int>& green) const {
        for (int n = 1; n <= level::kCellCount; ++n)
            if ((bunny->Label(n).backColor() == kPath) != bool(green.count(n)))
                QFAIL(qPrintable(QStringLiteral("Label%1 has the wrong colour").arg(n)));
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

        std::vector<TwipPoint> path = testing::cellCentres(*bunny, 1, 44);
        path.push_back(kCarrots);
        game->dragCharacter(*bunny, path);
        compareGreen(setOf(labels(1, 44)));
        comparePlace(240, 840);

        game->mouse.click(bunny->Label(121)); // "MENU"
        QCOMPARE(game->loadedWindows(), QStringList{QStringLiteral("Form23")});
        QCOMPARE(game->ends, 0);
    }

    void the_window_as_designed() {
        open();
        QStringList expected{"Image2", "Image6",   "Image5",  "Image4",
                             "Image3", "Label122", "Label121"};
        auto add = [&](int from, int to) {
            for (int n = from;; n += from <= to ? 1 : -1) {
                expected << QStringLiteral("Label%1").arg(n);
                if (n == to) break;
            }
        };
        add(120, 108);
        add(107, 44);
        add(34, 1);
        add(41, 35);
        add(42, 43);
        expected << "Image1";
        QStringList order;
        for (const auto& c : bunny->controls()) order << c->name();
        QCOMPARE(order, expected); // 128 controls, the bunny on top, the carrots lowest

        struct Picture {
            int image;
            forms::TwipRect rect;
            assets::Art art;
        };
        for (const Picture& p : {Picture{2, {10800, 3120, 945, 1500}, assets::Art::Bunny},
                                 Picture{1, {240, 480, 1695, 1200}, assets::Art::Carrots},
                                 Picture{4, {120, 2520, 855, 915}, assets::Art::Strawberries},
                                 Picture{5, {240, 4680, 1695, 1095}, assets::Art::Pear},
                                 Picture{6, {120, 6840, 855, 765}, assets::Art::Apple}}) {
            const forms::Control& c = bunny->Image(p.image);
            QCOMPARE(c.rect(), p.rect);
            QCOMPARE(c.picture(), &assets::picture(p.art));
            QVERIFY(c.stretch());
        }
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
        std::map<QString, int> overlaps;
        for (const auto& c : bunny->controls()) {
            if (c->name().startsWith("Label") && c->name().mid(5).toInt() <= 107) continue;
            for (int n = 1; n <= 107; ++n)
                if (const int a = overlapArea(c->rect(), bunny->Label(n).rect()))
                    overlaps[c->name() + " Label" + QString::number(n)] = a;
        }
        const std::map<QString, int> designed{{"Image2 Label1", 255 * 540},
                                              {"Image3 Label41", 135 * 15},
                                              {"Label121 Label71", 15 * 15},
                                              {"Label121 Label72", 615 * 15},
                                              {"Label121 Label75", 255 * 15}};
        QCOMPARE(overlaps, designed);
        QCOMPARE(overlapArea(bunny->Label(108).rect(), bunny->Image(1).rect()), 1695 * 135);
    }

    void the_field() {
        const level::LevelDesign& d = *levels::design(12);
        QCOMPARE(d.pathLength, 44);
        const std::map<int, Square> at = squares(d);
        QCOMPARE(int(at.size()), 107); // every cell on the grid
        std::set<Square> distinct;
        for (const auto& [n, square] : at) {
            distinct.insert(square);
            QVERIFY(square.first >= 0 && square.first <= 18);
            QVERIFY(square.second >= 1 && square.second <= 12);
        }
        QCOMPARE(int(distinct.size()), 107);
        QCOMPARE(at.at(1), (Square{17, 6}));
        QCOMPARE(at.at(44), (Square{0, 2}));

        // The path: each cell beside the next, and no short cut.
        for (int a = 1; a <= 44; ++a)
            for (int b = a + 1; b <= 44; ++b) QCOMPARE(adjacent(at, a, b), b == a + 1);

        std::set<int> forks, deadEnds;
        for (const auto& [n, square] : at) {
            const int degree = int(neighbours(at, n).size());
            QVERIFY(degree >= 1 && degree <= 3);
            if (degree == 3) forks.insert(n);
            if (degree == 1) deadEnds.insert(n);
        }
        QCOMPARE(forks, (std::set<int>{2, 23, 25, 34, 53, 55, 58, 69, 105}));
        QCOMPARE(deadEnds, (std::set<int>{1, 44, 56, 57, 59, 60, 65, 66, 79, 85, 87}));

        // The decoys fall into five groups, each touching the path where designed.
        std::set<int> unseen = setOf(labels(45, 107));
        std::map<std::set<int>, std::set<int>> groups; // cells -> path cells they touch
        while (!unseen.empty()) {
            std::set<int> group, touches;
            std::vector<int> todo{*unseen.begin()};
            while (!todo.empty()) {
                const int n = todo.back();
                todo.pop_back();
                if (!unseen.erase(n)) continue;
                group.insert(n);
                for (int m : neighbours(at, n)) {
                    if (m <= 44)
                        touches.insert(m);
                    else
                        todo.push_back(m);
                }
            }
            groups[group] = touches;
        }
        std::set<int> network = setOf(labels(45, 56));
        for (int n : join(join(labels(66, 85), labels(88, 107)), {58})) network.insert(n);
        QCOMPARE(int(network.size()), 53);
        const std::map<std::set<int>, std::set<int>> designed{{{59}, {23}},
                                                              {{86, 87}, {25}},
                                                              {{61, 62, 63, 64, 65}, {34}},
                                                              {{57, 60}, {}},
                                                              {network, {2}}};
        QCOMPARE(groups, designed);
        QCOMPARE(neighbours(at, 2), (std::set<int>{1, 3, 84})); // the network's only way in

        // The loop of 38 cells in the network.
        const std::vector<int> loop{58,  45,  46, 47, 48, 49,  50,  51, 52, 53, 96, 102, 103,
                                    104, 105, 76, 91, 69, 70,  71,  72, 75, 93, 94, 95,  97,
                                    92,  77,  74, 78, 88, 101, 100, 98, 73, 99, 89, 90};
        QCOMPARE(int(setOf(loop).size()), 38);
        for (std::size_t i = 0; i < loop.size(); ++i)
            QVERIFY2(adjacent(at, loop[i], loop[(i + 1) % loop.size()]),
                     qPrintable(QString::number(loop[i])));
        // The three branches that leave it, each ending in dead ends.
        for (const std::vector<int>& branch : {std::vector<int>{53, 54, 55, 56},
                                               {55, 83, 82, 81, 80, 79},
                                               {105, 106, 107, 85},
                                               {69, 68, 67, 66}})
            for (std::size_t i = 0; i + 1 < branch.size(); ++i)
                QVERIFY(adjacent(at, branch[i], branch[i + 1]));
        QVERIFY(adjacent(at, 84, 58));
    }

    // The bunny was last dropped on Label20 (labella 19, one pick-up) with the
    // path painted, so a path check here would succeed.
    void drops_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("cell"); // the cell that takes the drop, 0 for none
        QTest::addColumn<float>("partenza");
        const QPoint none;
        auto cell = [](int n, int top, int left) {
            QTest::newRow(qPrintable(QStringLiteral("Label%1").arg(n)))
                << QStringLiteral("Label%1").arg(n) << QPoint() << top - 1000 << left << n << 2.f;
        };
        cell(1, 4080, 10440); // Top 3080
        cell(9, 1080, 11040); // top row: Top 80, over the title band and past the edge
        cell(63, 3480, 1440);
        cell(62, 3480, 2040);
        QTest::newRow("strip where Label63 lies over Label62")
            << QString() << QPoint(2040, 3705) << 2480 << 1440 << 63 << 2.f;
        QTest::newRow("carrots: the check")
            << QString() << QPoint(kCarrots.x, kCarrots.y) << 240 << 840 << 0 << 2.f;
        QTest::newRow("carrots' top 135 twips: the title band")
            << QString() << QPoint(kCarrotsUnderTitle.x, kCarrotsUnderTitle.y) << kStartTop
            << kStartLeft << 0 << 2.f;
        QTest::newRow("carrots' first row below the band")
            << QString() << QPoint(1080, 615) << 240 << 840 << 0 << 2.f;
        const std::pair<const char*, const char*> home[] = {
            {"strawberries", "Image4"},  {"pear", "Image5"},           {"apple", "Image6"},
            {"heading", "Label109"},     {"level button", "Label110"}, {"clear button", "Label112"},
            {"menu button", "Label121"}, {"tour button", "Label122"}};
        for (const auto& [what, control] : home)
            QTest::newRow(what) << QString::fromLatin1(control) << none << kStartTop << kStartLeft
                                << 0 << (QByteArray(control).startsWith("Image") ? 2.f : 0.f);
        QTest::newRow("window background") << QString() << QPoint(kBackground.x, kBackground.y)
                                           << kStartTop << kStartLeft << 0 << 0.f;
    }
    void drops() {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, cell);
        QFETCH(float, partenza);
        open();
        game->clickCells(*bunny, labels(1, 44));
        game->dropAt(*bunny, uncoveredPoint(bunny->Label(20)));
        comparePlace(2880 - 1000, 7440);

        game->dropAt(*bunny, pointOf(*bunny, control, at));
        comparePlace(top, left);
        QCOMPARE(bunny->partenza, partenza);
        QCOMPARE(bunny->labella, cell ? float(cell - 1) : 19.f);
        std::set<int> green = setOf(labels(1, 44));
        if (cell) green.insert(cell); // the drag passed over it
        compareGreen(green);
        QCOMPARE(game->loadedWindows(), QStringList{QStringLiteral("Form12")});
    }

    void the_check_data() {
        QTest::addColumn<std::vector<int>>("green");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::newRow("exactly the path: on the carrots") << labels(1, 44) << 240 << 840;
        QTest::newRow("path and a decoy: on Label44") << join(labels(1, 44), {107}) << 680 << 240;
        QTest::newRow("Label11 blank: on it") << labels(1, 10) << 80 << 9840;
        QTest::newRow("Label11 blank, decoys green: on it")
            << join(join(labels(1, 10), labels(12, 44)), {60, 87}) << 80 << 9840;
        QTest::newRow("43 path cells and a decoy: on Label44")
            << join(labels(1, 43), {45}) << 680 << 240;
        QTest::newRow("nothing: home") << std::vector<int>{} << kStartTop << kStartLeft;
        QTest::newRow("some decoys: home") << labels(45, 60) << kStartTop << kStartLeft;
        QTest::newRow("exactly 44 decoys: on Label1") << labels(45, 88) << 3080 << 10440;
    }
    void the_check() {
        QFETCH(std::vector<int>, green);
        QFETCH(int, top);
        QFETCH(int, left);
        open();
        game->clickCells(*bunny, green);
        game->dropAt(*bunny, kCarrots);
        comparePlace(top, left);
        compareGreen(setOf(green));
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
        game->dropAt(*bunny, pointOf(*bunny, control, at), Qt::RightButton);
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

    void hover_frames() {
        open();
        const std::vector<int> buttons{110, 111, 112, 113, 114, 115, 116,
                                       117, 118, 119, 120, 121, 122};
        auto frameAll = [&] {
            for (int n : buttons) game->mouse.move(*bunny, uncoveredPoint(bunny->Label(n)));
        };
        auto frames = [&] {
            QList<int> on;
            for (int n : buttons)
                if (bunny->Label(n).borderStyle() == 1) on << n;
            return on;
        };
        frameAll();
        QCOMPARE(frames().size(), 13);
        for (const char* still : {"Image2", "Image4", "Image5", "Image6", "Label108"})
            game->mouse.move(*bunny, uncoveredPoint(*bunny->find(still)));
        QCOMPARE(frames().size(), 13);
        game->mouse.move(*bunny, kCarrots); // the level buttons only
        QCOMPARE(frames(), (QList<int>{112, 121, 122}));
        frameAll();
        game->mouse.move(*bunny, kBackground); // all thirteen
        QCOMPARE(frames(), QList<int>{});
    }

    void clearing_and_a_release_outside() {
        open();
        game->clickCells(*bunny, labels(1, 44));
        game->dropAt(*bunny, kCarrots);
        game->dragCharacter(*bunny, {{12200, 4000}}); // released outside the window
        QVERIFY(!rabbit().visible());
        game->mouse.click(bunny->Label(112));
        comparePlace(kStartTop, kStartLeft);
        compareGreen({});
        QCOMPARE(bunny->partenza, 0.f);
        QCOMPARE(bunny->colore, 1.f);
    }

    void level_buttons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("target");
        QTest::newRow("\"2\" shows Form13") << 110 << 13;
        QTest::newRow("\"11\" shows Form22") << 120 << 22;
    }
    void level_buttons() {
        QFETCH(int, button);
        QFETCH(int, target);
        if (!levels::design(target)) QSKIP("that bunny level is not in the game yet");
        open();
        game->mouse.click(bunny->Label(button));
        QCOMPARE(game->loadedWindows(), QStringList{level::windowName(target)});
    }
};

QTEST_MAIN(BunnyLevel1Test)
#include "test_bunny_level_1.moc"
