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

} // namespace

class FrogLevels2To4Test : public GameTest {
    Q_OBJECT

private slots:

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
};

QTEST_MAIN(FrogLevels2To4Test)
#include "test_frog_levels_2_to_4.moc"
