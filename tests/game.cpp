/*
 * Drives the whole game for the tests: a Game holds the windows and a Mouse, opens and plays
 * levels, and clicks or drags over cells. Its free functions find points a child could really hit,
 * describe where the character stands, and compare colours, sizes and pictures against expected
 * values. Clicks and drags all aim at uncoveredPoint, so controls lying on top of a cell cannot
 * steal the pointer.
 */
#include "game.h"

#include "app/credits.h"
#include "app/instructions.h"
#include "forms/application.h"
#include "level/two_path_level_window.h"

#include <QtTest>
#include <algorithm>

namespace testing {

// Levels up to 11 are frog levels; level 12 is "bunny 1".
QString levelName(int level) {
    return level <= 11 ? QStringLiteral("frog %1").arg(level)
                       : QStringLiteral("bunny %1").arg(level - 11);
}

Game::Game() {
    // A quit only counts into `ends` so the test keeps running; the destructor replaces the
    // handler so a later quit no longer touches this Game.
    forms::Application::setQuitHandler([this] { ++ends; });
}

Game::~Game() {
    forms::Application::setQuitHandler([] {});
}

level::LevelWindow& Game::level(int k) {
    auto* w = dynamic_cast<level::LevelWindow*>(windows.level(k));
    // qFatal stops the whole run, not just the current test.
    if (!w) qFatal("level %d is not in the game", k);
    return *w;
}

level::TwoPathLevelWindow& Game::twoPathLevel(int k) {
    auto* two = dynamic_cast<level::TwoPathLevelWindow*>(&level(k));
    if (!two) qFatal("Form%d is not a two-path window", k);
    return *two;
}

level::LevelWindow& Game::open(int k) {
    level::LevelWindow& w = level(k);
    w.show();
    return w;
}

level::LevelWindow& Game::play(int k, const QString& choice) {
    level::LevelWindow& w = open(k);
    // Only two-path windows need a choice; choosePath does nothing for a choice other than "A" or
    // "B".
    if (w.levelDesign().twoPaths) choosePath(w, choice);
    return w;
}

void Game::clickCells(level::LevelWindow& w, const std::vector<int>& cells) {
    // Each cell is its own click, a second apart on the Mouse clock, so two never make a double
    // click.
    for (int n : cells) mouse.click(w, uncoveredPoint(w.Label(n)));
}

void Game::dragCharacter(level::LevelWindow& w, const std::vector<TwipPoint>& through,
                         Qt::MouseButton button) {
    // Image(2) is the character, so every drag starts by picking it up.
    mouse.drag(w, uncoveredPoint(w.Image(2)), through, button);
}

void Game::dropAt(level::LevelWindow& w, TwipPoint at, Qt::MouseButton button) {
    dragCharacter(w, {at}, button);
}

void Game::dragOver(level::LevelWindow& w, const std::vector<int>& cells, TwipPoint end,
                    Qt::MouseButton button) {
    std::vector<TwipPoint> route = cellCentres(w, cells);
    route.push_back(end);
    dragCharacter(w, route, button);
}

void Game::paintAlong(level::LevelWindow& w, const std::vector<int>& cells, TwipPoint end) {
    std::vector<TwipPoint> route = cellCentres(w, cells);
    route.push_back(end);
    // The character must vanish once picked up, and each cell must turn kPath as the pointer
    // enters it; the extra end point is not checked.
    mouse.press(w, uncoveredPoint(w.Image(2)));
    QVERIFY(!w.Image(2).visible());
    for (std::size_t i = 0; i < route.size(); ++i) {
        mouse.move(w, route[i]);
        if (i < cells.size()) QCOMPARE(w.Label(cells[i]).backColor(), level::kPath);
    }
    mouse.release(w, route.back());
}

void Game::choosePath(level::LevelWindow& w, const QString& choice) {
    if (choice == "A") mouse.click(w, uncoveredPoint(w.Label(124)));
    if (choice == "B") mouse.click(w, uncoveredPoint(w.Label(125)));
}

QStringList Game::loadedWindows() const {
    QStringList names;
    auto* self = const_cast<Game*>(this);
    for (int k = 1; k <= 22; ++k)
        if (forms::Form* f = self->windows.level(k); f && f->loaded()) names << f->name();
    for (forms::Form* f : {static_cast<forms::Form*>(&self->windows.menu()),
                           static_cast<forms::Form*>(&self->windows.credits()),
                           static_cast<forms::Form*>(&self->windows.instructions())})
        if (f->loaded()) names << f->name();
    return names;
}

TwipPoint pointOf(const forms::Form& w, const QString& control, TwipPoint at) {
    // An empty control name means the caller's own point is used.
    return control.isEmpty() ? at : uncoveredPoint(*w.find(control));
}

TwipPoint goalPoint(const level::LevelWindow& w) {
    const level::LevelDesign& d = w.levelDesign();
    // A bunny's goal image is given by the design; a frog's goal is always Image(1).
    return uncoveredPoint(w.Image(d.character == level::Character::Bunny ? int(d.goal) : 1));
}

std::vector<TwipPoint> cellCentres(const level::LevelWindow& w, int from, int to) {
    return cellCentres(w, labels(from, to));
}

std::vector<TwipPoint> cellCentres(const level::LevelWindow& w, const std::vector<int>& cells) {
    std::vector<TwipPoint> points;
    for (int n : cells) points.push_back(uncoveredPoint(w.Label(n)));
    return points;
}

Place placeOf(const level::LevelWindow& w) { return {w.Image(2).top(), w.Image(2).left()}; }

char* toString(const Place& p) {
    // QTest deletes the string toString returns, so it must be a fresh heap copy.
    return qstrdup(qPrintable(QStringLiteral("Top %1, Left %2").arg(p.top).arg(p.left)));
}

TwipPoint uncoveredPoint(const forms::Control& c) {
    // The mouse lands on whole pixels, and the window reads each pixel as the
    // twip at its middle.
    auto onPixel = [](int twips) { return forms::pixelsToTwips(forms::pixelAt(twips)); };
    const TwipPoint centre{onPixel(centreOf(c).x), onPixel(centreOf(c).y)};
    // The centre is used whenever the control itself is what the window finds there.
    if (c.form().controlAt(centre.x, centre.y) == &c) return centre;
    TwipPoint best = centre;
    long bestDistance = -1;
    // Otherwise the control is sampled every 15 twips from 7 twips inside its edge, keeping the
    // visible point nearest the centre; if none is visible the covered centre is returned.
    for (int y = onPixel(c.top() + 7); y < c.top() + c.height(); y += 15)
        for (int x = onPixel(c.left() + 7); x < c.left() + c.width(); x += 15) {
            if (c.form().controlAt(x, y) != &c) continue;
            const long d =
                long(x - centre.x) * (x - centre.x) + long(y - centre.y) * (y - centre.y);
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = {x, y};
            }
        }
    return best;
}

QString spotOf(const level::LevelWindow& w) {
    const forms::Control& frog = w.Image(2);
    if (!frog.visible()) return QStringLiteral("hidden");
    // The starting spot and the pond are fixed positions named before any cell is tried.
    if (frog.top() == 600 && frog.left() == 360) return QStringLiteral("start");
    if (frog.top() == 6240 && frog.left() == 8040) return QStringLiteral("pond");
    for (int n = 1; n <= level::kCellCount; ++n)
        if (frog.top() == w.Label(n).top() && frog.left() == w.Label(n).left())
            return w.Label(n).name();
    // A spot on no cell is written as "top,left".
    return QStringLiteral("%1,%2").arg(frog.top()).arg(frog.left());
}

// An empty count reads as -1, apart from every real count.
int held(const level::Count16& count) { return count ? int(*count) : -1; }

void compareGreen(const level::LevelWindow& w, const std::set<int>& green) {
    for (int n = 1; n <= level::kCellCount; ++n)
        if ((w.Label(n).backColor() == level::kPath) != bool(green.count(n)))
            QFAIL(qPrintable(QStringLiteral("Label%1 has the wrong colour").arg(n)));
}

void compareColours(const level::LevelWindow& w, const std::vector<int>& green) {
    for (int n = 1; n <= level::kCellCount; ++n)
        QCOMPARE(w.Label(n).backColor(),
                 std::count(green.begin(), green.end(), n) ? level::kPath : level::kBlank);
}

void compareLoadedCells(const level::LevelWindow& w) {
    for (int n = 1; n <= level::kCellCount; ++n) {
        QCOMPARE(w.Label(n).width(), 615); // Label67 too
        QCOMPARE(w.Label(n).height(), 615);
        QVERIFY(w.Label(n).caption().isEmpty());
    }
}

void comparePictures(const level::LevelWindow& w, const std::vector<Picture>& pictures) {
    for (const Picture& p : pictures) {
        const forms::Control& c = w.Image(p.image);
        QCOMPARE(c.rect(), p.rect);
        QCOMPARE(c.picture(), &assets::picture(p.art));
        QVERIFY(c.stretch());
    }
}

void compareBunnyLevelButtons(const level::LevelWindow& w, const QStringList& captions) {
    for (int i = 0; i < 10; ++i) {
        const forms::Control& button = w.Label(level::LevelWindow::kLevelButtonLabels[i]);
        QCOMPARE(button.caption(), captions[i]);
        QCOMPARE(button.rect(),
                 (forms::TwipRect{6360 + 480 * (i % 5), i < 5 ? 4680 : 5040, 255, 255}));
        QCOMPARE(w.levelDesign().levelButtons[i].level, captions[i].toInt() + 11);
    }
}

void compareBunnyHeadingAndButtons(const level::LevelWindow& w) {
    QCOMPARE(w.Label(109).rect(), (forms::TwipRect{6120, 4320, 3255, 255}));
    QCOMPARE(w.Label(112).rect(), (forms::TwipRect{3120, 6840, 2295, 375}));
    QCOMPARE(w.Label(121).rect(), (forms::TwipRect{3840, 7200, 855, 375}));
    QCOMPARE(w.Label(122).rect(), (forms::TwipRect{7080, 7200, 2175, 375}));
}

} // namespace testing
