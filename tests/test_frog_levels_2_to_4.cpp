// Frog levels 2, 3 and 4 played with the mouse: the path check on each
// level's own path, a whole play to the pond, the buttons that stand elsewhere
// than in frog level 1, the way between frog levels 1 to 4, and the pick-up's
// repaint on each level's top row.

#include "app/tour.h"
#include "game.h"

#include <QtTest>

using level::kBlank;
using level::kPath;
using level::LevelWindow;
using namespace testing;

namespace {

constexpr Place kHome{600, 360};
constexpr Place kInThePond{6240, 8040};
constexpr Place kLastPathCell{6600, 7080}; // Label41, Label45 and Label59 alike

} // namespace

class FrogLevels2To4Test : public GameTest {
    Q_OBJECT

private slots:
    void the_check_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<std::vector<int>>("green");
        QTest::addColumn<Place>("place");
        QTest::addColumn<float>("stagno");
        QTest::addColumn<float>("controlloviandolo");
        // Frog level 2: Label1 .. Label41, 66 decoys.
        QTest::newRow("Form2 exactly the path: in the pond")
            << 2 << labels(1, 41) << kInThePond << 41.f << 41.f;
        QTest::newRow("Form2 path and a decoy: on Label41")
            << 2 << labels(1, 41) + std::vector<int>{42} << kLastPathCell << 42.f << 41.f;
        QTest::newRow("Form2 gap at Label11: on it")
            << 2 << without(labels(1, 60), {11}) << Place{1200, 4080} << 59.f << 40.f;
        QTest::newRow("Form2 gaps at Label5 and Label9: on the first in path order")
            << 2 << without(labels(1, 41), {5, 9}) + std::vector<int>{70} << Place{1800, 2280}
            << 40.f << 39.f;
        QTest::newRow("Form2 nothing: home") << 2 << std::vector<int>{} << kHome << 0.f << 0.f;
        QTest::newRow("Form2 40 decoys: home") << 2 << labels(42, 81) << kHome << 40.f << 0.f;
        QTest::newRow("Form2 exactly 41 decoys: on Label1")
            << 2 << labels(42, 82) << Place{600, 1080} << 41.f << 0.f;
        // Frog level 3: Label1 .. Label45, 62 decoys.
        QTest::newRow("Form3 exactly the path: in the pond")
            << 3 << labels(1, 45) << kInThePond << 45.f << 45.f;
        QTest::newRow("Form3 path and a decoy: on Label45")
            << 3 << labels(1, 45) + std::vector<int>{62} << kLastPathCell << 46.f << 45.f;
        QTest::newRow("Form3 gap at Label40, one decoy instead: on it")
            << 3 << without(labels(1, 45), {40}) + std::vector<int>{107} << Place{7200, 5880}
            << 45.f << 44.f;
        QTest::newRow("Form3 nothing: home") << 3 << std::vector<int>{} << kHome << 0.f << 0.f;
        QTest::newRow("Form3 46 decoys: home") << 3 << labels(46, 91) << kHome << 46.f << 0.f;
        QTest::newRow("Form3 exactly 45 decoys: on Label1")
            << 3 << labels(46, 90) << Place{600, 1080} << 45.f << 0.f;
        // Frog level 4: Label1 .. Label59 below the frog, only 48 decoys.
        QTest::newRow("Form4 exactly the path: in the pond")
            << 4 << labels(1, 59) << kInThePond << 59.f << 59.f;
        QTest::newRow("Form4 path and a decoy: on Label59")
            << 4 << labels(1, 59) + std::vector<int>{107} << kLastPathCell << 60.f << 59.f;
        QTest::newRow("Form4 gap at Label45: on it")
            << 4 << without(labels(1, 59), {45}) << Place{3600, 6480} << 58.f << 58.f;
        QTest::newRow("Form4 nothing: home") << 4 << std::vector<int>{} << kHome << 0.f << 0.f;
        QTest::newRow("Form4 all 48 decoys: home") << 4 << labels(60, 107) << kHome << 48.f << 0.f;
        QTest::newRow("Form4 Label1 to Label11 and all decoys, 59 in all: on Label12")
            << 4 << labels(1, 11) + labels(60, 107) << Place{7800, 480} << 59.f << 11.f;
    }
    void the_check() {
        QFETCH(int, level);
        QFETCH(std::vector<int>, green);
        QFETCH(Place, place);
        QFETCH(float, stagno);
        QFETCH(float, controlloviandolo);
        LevelWindow& w = game->open(level);
        game->compareCheck(w, green, uncoveredPoint(w.Image(1)), place, stagno, controlloviandolo);
        compareColours(w, green); // the check paints nothing
    }

    void the_clear_and_menu_buttons_stand_where_the_level_puts_them_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<TwipPoint>("clear"); // a point of the button in the level's design
        QTest::addColumn<TwipPoint>("menu");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Form2") << 2 << TwipPoint{3000 + 1147, 3240 + 187}
                               << TwipPoint{3840 + 427, 7320 + 187} << "VIANDOLI: Rana2";
        QTest::newRow("Form3") << 3 << TwipPoint{3000 + 1147, 3240 + 187}
                               << TwipPoint{3840 + 427, 7320 + 187} << "VIANDOLI: Rana3";
        QTest::newRow("Form4") << 4 << TwipPoint{5880 + 1147, 3120 + 187}
                               << TwipPoint{4680 + 427, 7320 + 187} << "VIANDOLI: Rana4";
    }
    void the_clear_and_menu_buttons_stand_where_the_level_puts_them() {
        QFETCH(int, level);
        QFETCH(TwipPoint, clear);
        QFETCH(TwipPoint, menu);
        QFETCH(QString, caption);
        LevelWindow& w = game->open(level);
        QVERIFY(w.caption().contains(caption));
        QVERIFY(!w.Image(3).visible());
        game->compareClearAfterAPlay(w, clear);
        QCOMPARE(placeOf(w), kHome);
        QCOMPARE(w.partenza, 0.f);
        game->mouse.click(w, menu);
        QCOMPARE(game->loadedWindows(), QStringList{"Form23"});
    }

    void level_buttons_lead_between_frog_levels_1_to_4_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("button"); // the label that carries the caption
        QTest::addColumn<int>("to");
        const int buttons[] = {110, 111, 113}; // the first three level buttons
        for (int from = 1; from <= 4; ++from) {
            int i = 0;
            for (int to = 1; to <= 4; ++to)
                if (to != from)
                    QTest::newRow(qPrintable(QStringLiteral("Form%1 \"%2\"").arg(from).arg(to)))
                        << from << buttons[i++] << to;
        }
    }
    void level_buttons_lead_between_frog_levels_1_to_4() {
        QFETCH(int, from);
        QFETCH(int, button);
        QFETCH(int, to);
        LevelWindow& w = game->open(from);
        QCOMPARE(w.Label(button).caption(), QString::number(to));
        game->clickLevelButton(w, button, to);
        QVERIFY(!w.loaded());
    }

    void a_tour_step_between_them_opens_the_drawn_level() {
        LevelWindow& w = game->open(3);
        app::Module1::contatore = 5;
        app::Module1::ordinecasuale[6] = 4;
        game->mouse.click(w.Label(122));
        QCOMPARE(game->loadedWindows(), QStringList{"Form4"});
        QCOMPARE(app::Module1::contatore, 6.f);
        app::Module1::ordinecasuale[7] = 2;
        game->mouse.click(game->level(4).Label(122));
        QCOMPARE(game->loadedWindows(), QStringList{"Form2"});
    }

    void the_pick_up_repaints_the_last_cell_off_the_top_row_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("repainted");
        QTest::newRow("Form2 Label2, top row") << 2 << 2 << false;
        QTest::newRow("Form2 Label96, a top-row decoy") << 2 << 96 << false;
        QTest::newRow("Form2 Label20, row 2") << 2 << 20 << true;
        QTest::newRow("Form3 Label19, top row") << 3 << 19 << false;
        QTest::newRow("Form3 Label44, over the pond") << 3 << 44 << true;
        QTest::newRow("Form4 Label1 stands in row 2") << 4 << 1 << true;
        QTest::newRow("Form4 Label98, beside the frog on the top row") << 4 << 98 << false;
        QTest::newRow("Form4 Label60, top row") << 4 << 60 << false;
    }
    void the_pick_up_repaints_the_last_cell_off_the_top_row() {
        QFETCH(int, level);
        QFETCH(int, cell);
        QFETCH(bool, repainted);
        game->comparePickUpRepaint(game->open(level), cell, repainted);
    }

    // The window carries no arrival check of its own on Label45: a drop there
    // is a cell drop like any other, whatever the cells and the paint mode.
    void a_drop_on_label45_in_frog_level_4_is_a_plain_cell_drop_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("painting") << int(Qt::LeftButton);
        QTest::newRow("erasing") << int(Qt::RightButton);
    }
    void a_drop_on_label45_in_frog_level_4_is_a_plain_cell_drop() {
        QFETCH(int, button);
        game->compareLabel45Drop(game->open(4), Qt::MouseButton(button), Place{3600, 6480});
    }
};

QTEST_MAIN(FrogLevels2To4Test)
#include "test_frog_levels_2_to_4.moc"
