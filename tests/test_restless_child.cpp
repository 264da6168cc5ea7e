// The restless child: a few thousand random presses, moves, releases, drags
// and closes on whatever window is loaded, every button of the mouse, and
// after each of them the checks of what must always hold. The run is fixed by
// its seed; VIANDOLI_RESTLESS_SEED=n replays another, and
// VIANDOLI_RESTLESS_TRACE=1 prints every action.

#include "app/credits.h"
#include "app/instructions.h"
#include "app/menu.h"
#include "forms/application.h"
#include "game.h"
#include "level/tour.h"
#include "level/two_path_level_window.h"

#include <QMap>
#include <QSet>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <random>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

using testing::TwipPoint;

namespace {

// Default seed of the run; seedToUse falls back to it whenever the environment gives no number.
constexpr std::uint32_t kSeed = 20062007;
constexpr int kActions = 3000;

// The run under way, for a report when it dies of a crash or a fatal error
// rather than of a failed check.
struct {
    // Set by the test before the run and stepped by play at the start of each action, so a report
    // names the action that was under way, not the last one that passed.
    std::uint32_t seed = 0;
    int action = 0;
} underWay;

// Prints straight to stderr because it runs from the fatal-message handler and, under
// AddressSanitizer, as the death callback, where QTest's own failure report never comes.
void sayWhere() {
    std::fprintf(stderr, "restless child: seed %u, action %d (replay: VIANDOLI_RESTLESS_SEED=%u)\n",
                 underWay.seed, underWay.action, underWay.seed);
}

// The handler that was in place before reportFatal; every message is passed on to it, and the test
// puts it back after the run.
QtMessageHandler qtHandler = nullptr;

// Only a fatal message adds the seed and action; every message, fatal or not, then goes on
// unchanged to the earlier handler.
void reportFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) sayWhere();
    qtHandler(type, context, message);
}

// An unset or unparsable variable leaves ok false: "42" gives 42, while "abc" or "-3" gives kSeed.
std::uint32_t seedToUse() {
    bool ok = false;
    const uint value = qEnvironmentVariable("VIANDOLI_RESTLESS_SEED").toUInt(&ok);
    return ok ? value : kSeed;
}

// The order must match kChoices, since act looks up each action's name as kChoices[int(action)].
enum class Action { Click, Drag, Walk, Move, Press, Release, DoubleClick, Close };

struct Choice {
    Action action;
    int weight;
    const char* name;
};

// The weights add up to 91, so a click comes about one time in three and a close about one in
// ninety-one.
const Choice kChoices[] = {
    {Action::Click, 30, "clicks"},       {Action::Drag, 22, "drags"},
    {Action::Walk, 10, "walks"},         {Action::Move, 12, "moves"},
    {Action::Press, 6, "lone presses"},  {Action::Release, 6, "lone releases"},
    {Action::DoubleClick, 4, "doubles"}, {Action::Close, 1, "closes"},
};

// A child who cannot keep still.
class Child {
public:
    // Seeding the dice here makes every later draw, and the tour orders drawn from them, repeat
    // exactly for the same seed.
    explicit Child(std::uint32_t seed) : dice_(seed), seed_(seed) {}

    // Runs the actions, checking after each; returns the first fault found.
    QString play(int actions);
    QString summary() const;

private:
    // Draws from 0 to n-1 by taking the remainder; n must be at least 1.
    int below(int n) { return int(dice_() % std::uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }

    void start();
    Action pick();
    void act(Action action);
    void walk(level::LevelWindow& w, Qt::MouseButton button);
    forms::Form& windowForInput();
    std::vector<forms::Form*> loadedForms() const;
    forms::Control* someControl(forms::Form& w);
    TwipPoint somewhere(forms::Form& w);
    TwipPoint outside(const forms::Form& w);
    Qt::MouseButton someButton();
    QString fault() const;

    std::mt19937 dice_;
    std::uint32_t seed_;
    std::unique_ptr<testing::Game> game_;
    // Taken when the child is made, so fault reports any change to a retired control during the
    // whole run, across restarts.
    int retiredBefore_ = forms::Application::changesToRetired();
    QString doing_; // the action under way, in words

    // Tallies per action name and per kind of aim, kept only for the summary.
    QMap<QString, int> actions_, aims_;
    QSet<QString> windowsSeen_;
    int tourSteps_ = 0, onGoal_ = 0, arrived_ = 0, restarts_ = 0;
};

// A fresh start of the program: the menu, with a tour order drawn from the
// run's own dice instead of the clock.
void Child::start() {
    // Resetting first destroys the old game before the new one is built, so two games never exist
    // at once.
    game_.reset();
    game_ = std::make_unique<testing::Game>();
    game_->windows.menu().show();
    // Replaces the tour order the menu drew with one from the run's dice, so the run can be
    // replayed.
    level::seed(dice_());
    level::drawTourOrder();
}

QString Child::play(int actions) {
    const bool trace = qEnvironmentVariableIntValue("VIANDOLI_RESTLESS_TRACE") != 0;
    start();
    for (int n = 1; n <= actions; ++n) {
        underWay.action = n;
        // Taken before the action, so a menu that reopens during it can be told apart from one
        // that stayed loaded.
        const bool menuWasLoaded = game_->windows.menu().loaded();
        const float stepsBefore = level::Module1::contatore;
        act(pick());
        if (trace) qInfo("%d: %s", n, qPrintable(doing_));
        // Windows that unloaded go now, as they would between two events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first fault ends the run; the message carries the seed and action number needed to
        // replay it.
        if (const QString f = fault(); !f.isEmpty())
            return QStringLiteral("seed %1, action %2 (%3): %4 (replay: VIANDOLI_RESTLESS_SEED=%1)")
                .arg(seed_)
                .arg(n)
                .arg(doing_, f);
        // The counter only grows during the action when a level of the tour was finished.
        if (level::Module1::contatore > stepsBefore) ++tourSteps_;
        for (const QString& name : game_->loadedWindows()) windowsSeen_.insert(name);
        if (game_->ends) { // the child closed the last window: the program starts again
            ++restarts_;
            start();
        } else if (!menuWasLoaded && game_->windows.menu().loaded()) {
            level::seed(dice_()); // the menu drew a new order from the clock
            level::drawTourOrder();
        }
        QCoreApplication::processEvents(); // paints what changed
    }
    // The game goes before play returns, so its windows close while the test can still report.
    game_.reset();
    return {};
}

// A roll below the total of the weights is consumed weight by weight: a roll of 40 passes Click
// (40 ≥ 30), becomes 10, and picks Drag (10 < 22).
Action Child::pick() {
    int total = 0;
    for (const Choice& c : kChoices) total += c.weight;
    int roll = below(total);
    for (const Choice& c : kChoices) {
        if (roll < c.weight) return c.action;
        roll -= c.weight;
    }
    // Only reached if the loop found nothing, which a roll below the total cannot cause.
    return Action::Click;
}

void Child::act(Action action) {
    forms::Form& w = windowForInput();
    auto* level = dynamic_cast<level::LevelWindow*>(&w);
    // The swap happens before the name is taken, so a walk outside a level window is counted as a
    // click.
    if (action == Action::Walk && !level) action = Action::Click; // no path to walk here
    const QString name = QString::fromLatin1(kChoices[int(action)].name);
    ++actions_[name];
    doing_ = name + QStringLiteral(" on ") + w.name();
    // Adds the button to the description, as Qt's flag value (1 left, 2 right, 4 middle), so
    // traces and faults name it.
    auto withButton = [this](Qt::MouseButton button) {
        doing_ += QStringLiteral(" with button %1").arg(int(button));
        return button;
    };
    testing::Mouse& mouse = game_->mouse;
    switch (action) {
    case Action::Click:
        mouse.click(w, somewhere(w), withButton(someButton()));
        break;
    case Action::Drag: {
        const Qt::MouseButton button = withButton(someButton());
        // With the character shown, six drags in ten start on it, so the level's drag handling is
        // reached often.
        const bool character = level && level->Image(2).visible() && chance(60);
        const TwipPoint from = character ? testing::uncoveredPoint(level->Image(2)) : somewhere(w);
        std::vector<TwipPoint> through;
        for (int k = 1 + below(6); k > 0; --k) through.push_back(somewhere(w));
        if (chance(20)) through.push_back(outside(w)); // released outside the window
        mouse.drag(w, from, through, button);
        break;
    }
    case Action::Walk:
        walk(*level, withButton(chance(85) ? Qt::LeftButton : Qt::RightButton));
        break;
    case Action::Move:
        for (int k = 1 + below(3); k > 0; --k) mouse.move(w, somewhere(w));
        break;
    case Action::Press:
        mouse.press(w, somewhere(w), withButton(someButton()));
        break;
    case Action::Release:
        mouse.release(w, somewhere(w), withButton(someButton()));
        break;
    case Action::DoubleClick:
        mouse.doubleClick(w, somewhere(w));
        break;
    case Action::Close: {
        const std::vector<forms::Form*> loaded = loadedForms();
        // Closes any loaded window, the menu under a dialog included, not just the one taking
        // input.
        forms::Form& closing = *loaded[std::size_t(below(int(loaded.size())))];
        doing_ = QStringLiteral("closes ") + closing.name();
        closing.widget()->close(); // as the close box or Alt+F4 would
        break;
    }
    }
}

// A child who knows the way: picks the character up, drags it along the
// chosen path, all of it or a part, and lets it go on the goal or anywhere.
void Child::walk(level::LevelWindow& w, Qt::MouseButton button) {
    const level::LevelDesign& d = w.levelDesign();
    std::vector<int> path = testing::labels(1, d.pathLength);
    // Path B is used only when the two-path window's choice is 2; otherwise the labels run from 1
    // to the length of the path.
    if (auto* two = dynamic_cast<level::TwoPathLevelWindow*>(&w); two && two->sceltaviandolo == 2) {
        const level::TwoPaths& b = *d.twoPaths; // path B: its own cells, then the shared stretch
        path = testing::join(testing::labels(b.ownFirst, b.ownFirst + b.ownCount - 1),
                             testing::labels(b.sharedFirst, b.sharedFirst + b.sharedCount - 1));
    }
    // Half the walks stop short: with 12 cells, below(13) keeps 0 to 12 of them, and 0 sends the
    // character straight to the last point.
    if (chance(50)) path.resize(std::size_t(below(int(path.size()) + 1)));
    // For the bunny the goal is Image(d.goal); for any other character it is Image(1).
    const forms::Control& goal = w.Image(d.character == level::Character::Bunny ? int(d.goal) : 1);
    const bool toGoal = chance(70);
    std::vector<TwipPoint> route = testing::cellCentres(w, path);
    route.push_back(toGoal ? testing::uncoveredPoint(goal) : somewhere(w));
    game_->mouse.drag(w, testing::uncoveredPoint(w.Image(2)), route, button);
    // Counts only walks that ended on the goal and left the window loaded, since placeOf reads the
    // still-open window.
    if (!toGoal || !w.loaded()) return;
    ++onGoal_;
    // A walk has arrived when the window's place equals the success cell of the level's design.
    if (testing::placeOf(w) == testing::Place{d.success.top, d.success.left}) ++arrived_;
}

// Mostly the window that takes the mouse; now and then the menu behind a
// dialog, which must ignore it.
forms::Form& Child::windowForInput() {
    // A loaded dialog gets the input 85 times in 100; otherwise the menu behind it does, unless
    // the menu is not loaded.
    app::Windows& windows = game_->windows;
    for (forms::Form* dialog : {static_cast<forms::Form*>(&windows.instructions()),
                                static_cast<forms::Form*>(&windows.credits())})
        if (dialog->loaded())
            return chance(85) || !windows.menu().loaded() ? *dialog : windows.menu();
    const std::vector<forms::Form*> loaded = loadedForms();
    // The first loaded form in the order menu, credits, instructions, levels 1 to 22; with none
    // loaded, the menu.
    return loaded.empty() ? windows.menu() : *loaded.front();
}

std::vector<forms::Form*> Child::loadedForms() const {
    app::Windows& windows = game_->windows;
    std::vector<forms::Form*> all{&windows.menu(), &windows.credits(), &windows.instructions()};
    // Adds all 22 level windows, which the filter below then drops unless loaded.
    for (int k = 1; k <= 22; ++k) all.push_back(windows.level(k));
    const auto unloaded = [](const forms::Form* f) { return !f->loaded(); };
    all.erase(std::remove_if(all.begin(), all.end(), unloaded), all.end());
    return all;
}

// A visible control of the window, weighted so that a level window's cells,
// character and buttons all get their share.
forms::Control* Child::someControl(forms::Form& w) {
    // Rolls 0 to 44 pick a cell, 45 to 59 the character if it is visible, and 60 to 74 a button;
    // every other roll, and a hidden character, falls through to any visible control.
    if (auto* level = dynamic_cast<level::LevelWindow*>(&w)) {
        const int roll = below(100);
        if (roll < 45) return &level->Label(1 + below(level::kCellCount));
        if (roll < 60 && level->Image(2).visible()) return &level->Image(2);
        if (roll < 75) {
            std::vector<forms::Control*> buttons;
            for (int n : level::LevelWindow::kLevelButtonLabels)
                buttons.push_back(&level->Label(n));
            // Only the names this window has are added, since find gives null for the others.
            for (const char* name : {"Label112", "Label121", "Label122", "Label124", "Label125"})
                if (forms::Control* c = w.find(QString::fromLatin1(name))) buttons.push_back(c);
            return buttons[std::size_t(below(int(buttons.size())))];
        }
    }
    std::vector<forms::Control*> visible;
    for (const auto& c : w.controls())
        if (c->visible()) visible.push_back(c.get());
    // No visible control gives null, and somewhere then aims at the bare window instead.
    if (visible.empty()) return nullptr;
    return visible[std::size_t(below(int(visible.size())))];
}

// Where the next press, move or release goes: a control, the bare window or
// beyond its edges.
TwipPoint Child::somewhere(forms::Form& w) {
    // Rolls 0 to 74 aim at a control, 75 to 89 at a random point of the window in twips, and 90 to
    // 99 beyond an edge; a roll below 75 with no control also lands in the window.
    const int roll = below(100);
    if (roll < 75) {
        if (forms::Control* c = someControl(w)) {
            const bool level = dynamic_cast<level::LevelWindow*>(&w) != nullptr;
            if (level && testing::isCell(c->name()))
                ++aims_[QStringLiteral("cells")];
            else if (level && c->name() == QLatin1String("Image2"))
                ++aims_[QStringLiteral("characters")];
            else
                ++aims_[c->onClick ? QStringLiteral("buttons") : QStringLiteral("decorations")];
            return testing::uncoveredPoint(*c);
        }
    }
    if (roll < 90) {
        ++aims_[QStringLiteral("window")];
        return {below(w.clientWidth()), below(w.clientHeight())};
    }
    ++aims_[QStringLiteral("outside")];
    return outside(w);
}

TwipPoint Child::outside(const forms::Form& w) {
    // Lands 15 to 1514 twips past one of the four edges, at a random spot along that edge.
    const int width = w.clientWidth(), height = w.clientHeight(), far = 15 + below(1500);
    switch (below(4)) {
    case 0:
        return {-far, below(height)};
    case 1:
        return {width + far, below(height)};
    case 2:
        return {below(width), -far};
    default:
        return {below(width), height + far};
    }
}

Qt::MouseButton Child::someButton() {
    const int roll = below(100);
    // Left button 70 times in 100, right 20, middle 10.
    return roll < 70 ? Qt::LeftButton : roll < 90 ? Qt::RightButton : Qt::MiddleButton;
}

// What must hold after every action, or why it does not.
QString Child::fault() const {
    // Checks run in a fixed order, and the first one broken is the one reported.
    app::Windows& windows = game_->windows;
    const QStringList loaded = game_->loadedWindows();
    const bool dialog = windows.instructions().loaded() || windows.credits().loaded();
    // One window at a time, or two while a dialog is up: the dialog and the menu.
    if (loaded.size() > (dialog ? 2 : 1))
        return QStringLiteral("windows loaded at once: ") + loaded.join(QStringLiteral(", "));
    if (dialog && !windows.menu().loaded())
        return QStringLiteral("a dialog without the menu: ") + loaded.join(QStringLiteral(", "));
    // The menu must be disabled exactly while a dialog is loaded.
    if (windows.menu().loaded() && windows.menu().enabled() == dialog)
        return QStringLiteral("the menu is %1 with %2")
            .arg(windows.menu().enabled() ? "enabled" : "disabled", loaded.join(", "));
    // No window may be loaded unless the game has ended, and none may stay loaded after an end;
    // play restarts only after this check.
    if (loaded.isEmpty() != (game_->ends > 0))
        return QStringLiteral("%1 windows loaded after %2 ends of the game")
            .arg(loaded.size())
            .arg(game_->ends);

    for (int k = 1; k <= 22; ++k) {
        const auto* level = dynamic_cast<const level::LevelWindow*>(windows.level(k));
        if (!level || !level->loaded()) continue;
        for (int n = 1; n <= level::kCellCount; ++n) {
            const forms::BgrColor colour = level->Label(n).backColor();
            // Every cell of a loaded level shows either the blank colour or the path colour; any
            // other colour is reported in hex.
            if (colour != level::kBlank && colour != level::kPath)
                return QStringLiteral("%1.Label%2 has colour %3")
                    .arg(level->name())
                    .arg(n)
                    .arg(colour, 6, 16, QLatin1Char('0'));
        }
    }

    const auto& order = level::Module1::ordinecasuale;
    QSet<float> levels;
    QStringList drawn;
    // The set keeps only whole numbers from 1 to 22, and drops repeats, so ten members mean slots
    // 1 to 10 hold ten different levels.
    for (int k = 1; k <= 10; ++k) {
        if (order[k] >= 1 && order[k] <= 22 && order[k] == float(int(order[k])))
            levels.insert(order[k]);
        drawn << QString::number(order[k]);
    }
    const float steps = level::Module1::contatore;
    // Slot 0 must stay 0, and the tour counter must be a whole number from 0 to 10.
    if (order[0] != 0 || levels.size() != 10 || steps < 0 || steps > 10 ||
        steps != float(int(steps)))
        return QStringLiteral("the tour is at step %1 of %2 (slot 0: %3)")
            .arg(steps)
            .arg(drawn.join(QStringLiteral(", ")))
            .arg(order[0]);

    if (forms::Application::changesToRetired() != retiredBefore_)
        return QStringLiteral("a handler changed a control of a window it had unloaded");
    return {};
}

QString Child::summary() const {
    QStringList parts;
    // QMap walks its keys in sorted order, so the tallies print alphabetically and identically for
    // the same seed.
    for (auto it = actions_.begin(); it != actions_.end(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    QStringList aims;
    for (auto it = aims_.begin(); it != aims_.end(); ++it)
        aims << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    return QStringLiteral("restless child, seed %1: %2; aimed at %3; %4 windows seen, %5 tour "
                          "steps, %6 walks onto the goal of which %7 arrived, %8 restarts")
        .arg(seed_)
        .arg(parts.join(QStringLiteral(", ")), aims.join(QStringLiteral(", ")))
        .arg(windowsSeen_.size())
        .arg(tourSteps_)
        .arg(onGoal_)
        .arg(arrived_)
        .arg(restarts_);
}

} // namespace

class RestlessChildTest : public QObject {
    Q_OBJECT

private slots:
    void a_restless_child_breaks_nothing() {
        underWay.seed = seedToUse();
        // Installed before the run, so a fatal error anywhere in it is reported with the seed and
        // action.
        qtHandler = qInstallMessageHandler(reportFatal);
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(sayWhere);
#endif
        Child child(underWay.seed);
        const QString fault = child.play(kActions);
        // Printed before the verdict, so the run's statistics show even when a fault fails the
        // test.
        qInfo("%s", qPrintable(child.summary()));
        // The earlier handler and callback are restored before QVERIFY2, which returns from the
        // test as soon as it fails.
        qInstallMessageHandler(qtHandler);
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(nullptr);
#endif
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(RestlessChildTest)
#include "test_restless_child.moc"
