#include "game.h"

#include "app/credits.h"
#include "app/instructions.h"
#include "app/menu.h"
#include "forms/application.h"

#include <QtTest>

namespace testing {

Game::Game() {
    forms::Application::setQuitHandler([this] { ++ends; });
}

Game::~Game() {
    forms::Application::setQuitHandler([] {});
}

level::LevelWindow& Game::level(int k) {
    auto* w = dynamic_cast<level::LevelWindow*>(windows.level(k));
    if (!w) qFatal("level %d is not in the game", k);
    return *w;
}

level::LevelWindow& Game::open(int k) {
    level::LevelWindow& w = level(k);
    w.show();
    return w;
}

void Game::clickCells(level::LevelWindow& w, const std::vector<int>& cells) {
    for (int n : cells) mouse.click(w, uncoveredPoint(w.Label(n)));
}

void Game::dragCharacter(level::LevelWindow& w, const std::vector<TwipPoint>& through,
                         Qt::MouseButton button) {
    mouse.drag(w, uncoveredPoint(w.Image(2)), through, button);
}

void Game::dropAt(level::LevelWindow& w, TwipPoint at, Qt::MouseButton button) {
    dragCharacter(w, {at}, button);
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
    return qstrdup(qPrintable(QStringLiteral("Top %1, Left %2").arg(p.top).arg(p.left)));
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> labels(int from, int to) {
    std::vector<int> result;
    for (int n = from; n <= to; ++n) result.push_back(n);
    return result;
}

TwipPoint uncoveredPoint(const forms::Control& c) {
    // The mouse lands on whole pixels: twips 15 p.
    auto onPixel = [](int twips) { return twips - twips % 15; };
    const TwipPoint centre{onPixel(centreOf(c).x), onPixel(centreOf(c).y)};
    if (c.form().controlAt(centre.x, centre.y) == &c) return centre;
    TwipPoint best = centre;
    long bestDistance = -1;
    for (int y = onPixel(c.top() + 14); y < c.top() + c.height(); y += 15)
        for (int x = onPixel(c.left() + 14); x < c.left() + c.width(); x += 15) {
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

} // namespace testing
