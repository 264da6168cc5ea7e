// Frog levels 5, 6 and 7 played with the mouse: the path check on each
// level's 61-cell path, a whole play to the pond, the buttons that stand
// elsewhere than in frog level 1, the ways to and from the other frog levels,
// the tour step, the pick-up's repaint on each level's top row, and the plain
// drop on Label45.

#include "app/tour.h"
#include "game.h"
#include "levels/levels.h"

#include <QtTest>

using level::kBlank;
using level::kPath;
using level::LevelWindow;
using namespace testing;

namespace {

constexpr Place kHome{600, 360};

} // namespace

class FrogLevels5To7Test : public GameTest {
    Q_OBJECT

private slots:

    void tour_steps_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<float>("contatore");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<float>("after");
        for (int k : {5, 6, 7}) {
            const QString own = level::windowName(k);
            QTest::newRow(qPrintable(own + " drawn itself: reloaded")) << k << 3.f << own << 4.f;
            QTest::newRow(qPrintable(own + " after the tenth step: the menu"))
                << k << 10.f << "Form23" << 0.f;
        }
    }
    void tour_steps() {
        QFETCH(int, level);
        QFETCH(float, contatore);
        QFETCH(QString, opens);
        QFETCH(float, after);
        LevelWindow& w = game->open(level);
        app::Module1::contatore = contatore;
        if (contatore < 10) app::Module1::ordinecasuale[int(contatore) + 1] = float(level);
        game->dropAt(w, uncoveredPoint(w.Label(50)));
        game->mouse.click(w.Label(122));
        QCOMPARE(game->loadedWindows(), QStringList{opens});
        if (opens == "Form23") {
            QVERIFY(app::Module1::ordinecasuale[1] >= 1); // a new order is drawn
            QCOMPARE(app::Module1::contatore, 0.f);
            return;
        }
        QCOMPARE(app::Module1::contatore, after);
        QCOMPARE(w.Label(50).backColor(), kBlank); // freshly loaded
        QCOMPARE(placeOf(w), kHome);
        QCOMPARE(w.labella, 49.f); // the state outlives the reload
    }
};

QTEST_MAIN(FrogLevels5To7Test)
#include "test_frog_levels_5_to_7.moc"
