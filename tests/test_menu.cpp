// The menu, the random tour's order, the instructions and the credits.

#include "app/credits.h"
#include "app/instructions.h"
#include "app/menu.h"
#include "game.h"
#include "level/tour.h"

#include <QSet>
#include <QWidget>
#include <QWindow>
#include <QtTest>

using testing::Game;

namespace {

// Ten different levels from 1 to 22 in slots 1..10, slot 0 empty.
bool validOrder() {
    // The array is read in place, so each check sees the order as it stands at that moment.
    const auto& order = level::Module1::ordinecasuale;
    QSet<float> seen;
    for (int k = 1; k <= 10; ++k) {
        // Rejects anything out of range or fractional: 3.5 fails because int(3.5) is 3, and 0 or
        // 23 fail the bounds.
        if (order[k] < 1 || order[k] > 22 || order[k] != float(int(order[k]))) return false;
        seen.insert(order[k]);
    }
    // Duplicates fail through the set's size: two 7s among ten slots leave only nine distinct
    // values.
    return order[0] == 0 && seen.size() == 10;
}

// Returns the std::array by value, so callers hold a snapshot that later draws cannot change.
std::array<float, 11> currentOrder() { return level::Module1::ordinecasuale; }

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a new Game with its menu already shown, and the order is drawn on that show.
    void init() {
        game = std::make_unique<Game>();
        menu = &game->windows.menu();
        menu->show();
    }
    // Destroying the Game closes its windows, but level::Module1 values persist, so tests that
    // depend on particular slots write those slots themselves.
    void cleanup() { game.reset(); }

    void the_menu_starts_a_fresh_tour() {
        QCOMPARE(menu->caption(), QStringLiteral("Il gruppo Viandoli - VIANDOLI 2006-07"));
        QVERIFY(validOrder());
        QCOMPARE(level::Module1::contatore, 0.f);
        // After a draw, estratto10 must equal the level in the last slot.
        QCOMPARE(level::Module1::estratto10, level::Module1::ordinecasuale[10]);
        QVERIFY(!menu->livelli[0]);
        // Index 1 of livelli maps to level window 1, and slot 0 stays null.
        QCOMPARE(menu->livelli[1], game->windows.level(1));
        QCOMPARE(game->loadedWindows(), QStringList{"Form23"}); // no level window is loaded
    }

    void every_draw_gives_ten_different_levels() {
        // Each of the 2000 seeds reseeds and redraws; the message names the seed of the first draw
        // that fails.
        for (std::uint32_t seed = 0; seed < 2000; ++seed) {
            level::seed(seed);
            level::drawTourOrder();
            QVERIFY2(validOrder(), qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }

    void every_load_of_the_menu_draws_again() {
        // Zeroing the order and setting the counter to 7 means only a fresh draw on reload can
        // pass, since an all-zero order fails validOrder.
        level::Module1::ordinecasuale.fill(0);
        level::Module1::contatore = 7;
        menu->unload();
        menu->show();
        QVERIFY(validOrder());
        QCOMPARE(level::Module1::contatore, 0.f);
    }

    void instructions_and_credits_disable_the_menu_until_ok_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("window");
        QTest::newRow("ISTRUZIONI") << "Label9"
                                    << "Form25";
        QTest::newRow("the INFO sign") << "Image10"
                                       << "Form24";
    }
    void instructions_and_credits_disable_the_menu_until_ok() {
        QFETCH(QString, opener);
        QFETCH(QString, window);
        // Taken before the click to prove that opening and dismissing the dialog does not redraw.
        const auto order = currentOrder();
        game->mouse.click(*menu->find(opener));
        // The cast gives both branches the common type forms::Form&, which the conditional
        // operator needs when the two dialog types differ.
        forms::Form& dialog = window == "Form25"
                                  ? static_cast<forms::Form&>(game->windows.instructions())
                                  : game->windows.credits();
        QVERIFY(dialog.loaded());
        QVERIFY(!menu->enabled());
        // Owned by the menu, so no window manager can raise the menu over it.
        QCOMPARE(dialog.widget()->windowHandle()->transientParent(),
                 menu->widget()->windowHandle());
        QVERIFY(menu->widget()->isVisible());
        // Stored so the later check shows that the dialog was raised in place rather than moved or
        // reopened.
        const QPoint at = dialog.widget()->pos();
        // The menu ignores the mouse meanwhile; a click on it brings the
        // dialog back, where it stood, and the menu stays disabled.
        game->mouse.click(*menu->find("Label1"));
        // Label1 opens Form1 when the menu is enabled, so Form1's absence here shows that the
        // click was swallowed.
        QCOMPARE(game->loadedWindows(), (QStringList{"Form23", window}));
        QVERIFY(!menu->enabled());
        QVERIFY(dialog.widget()->isVisible());
        QCOMPARE(dialog.widget()->pos(), at);
        game->mouse.click(*dialog.find("Label1")); // "OK"
        QVERIFY(!dialog.loaded());
        QVERIFY(menu->enabled());
        QCOMPARE(currentOrder(), order); // the tour is untouched
        QCOMPARE(game->ends, 0);
    }

    void closing_a_dialog_another_way_keeps_the_menu_usable() {
        game->mouse.click(*menu->find("Label9"));
        // Closing the widget directly, without the OK label, must still unload the dialog and
        // re-enable the menu.
        game->windows.instructions().widget()->close(); // as a window manager's Alt+F4 would
        QVERIFY(!game->windows.instructions().loaded());
        QVERIFY(menu->enabled());
        game->mouse.click(*menu->find("Image10"));
        game->windows.credits().widget()->close();
        QVERIFY(menu->enabled());
    }

    void the_menu_cannot_be_closed_while_it_is_disabled() {
        game->mouse.click(*menu->find("Label9"));
        // The close request on a disabled menu is refused, so the menu stays loaded.
        menu->widget()->close();
        QVERIFY(menu->loaded());
        // Dismissing the dialog afterwards returns to the menu alone, and the refused close did
        // not end the game.
        game->mouse.click(*game->windows.instructions().find("Label1"));
        QCOMPARE(game->loadedWindows(), QStringList{"Form23"});
        QCOMPARE(game->ends, 0);
    }

    void clicks_on_decorations_do_nothing_data() {
        QTest::addColumn<QString>("control");
        for (const char* name :
             {"Label5", "Label4", "Label6", "Label8", "Image1", "Image5", "Image9"})
            QTest::newRow(name) << name;
    }
    void clicks_on_decorations_do_nothing() {
        QFETCH(QString, control);
        const auto order = currentOrder();
        game->mouse.click(*menu->find(control));
        QCOMPARE(game->loadedWindows(), QStringList{"Form23"});
        QCOMPARE(currentOrder(), order);
        QVERIFY(menu->enabled());
    }

    void the_frog_button_opens_frog_level_1() {
        game->mouse.click(*menu->find("Label1"));
        QCOMPARE(game->loadedWindows(), QStringList{"Form1"});
        QCOMPARE(game->ends, 0);
    }

    void the_tour_button_opens_the_first_level_of_the_order() {
        // With slot 1 set to 1, the tour button should open Form1 and advance the counter from 0
        // to 1.
        level::Module1::ordinecasuale[1] = 1;
        game->mouse.click(*menu->find("Label3"));
        QCOMPARE(game->loadedWindows(), QStringList{"Form1"});
        QCOMPARE(level::Module1::contatore, 1.f);
        QCOMPARE(game->ends, 0); // the moment between unload and show ends nothing
    }

    // Children double-click everything. The second press lands in whatever
    // the first press opened there, and must be no press at all.
    void a_double_click_is_one_click_data() {
        QTest::addColumn<int>("from");    // 0 the menu, else a level
        QTest::addColumn<QString>("aim"); // a control's name, or "caption N"
        QTest::addColumn<int>("lands");   // where the second press lands
        QTest::addColumn<float>("contatore");
        QTest::addColumn<QList<int>>("green"); // the cells then green there
        QTest::newRow("VIANDOLI RANOCCHIA") << 0 << "Label1" << 1 << 0.f << QList<int>{};
        QTest::newRow("level button 5") << 1 << "caption 5" << 5 << 0.f << QList<int>{};
        QTest::newRow("VIANDOLO CASUALE") << 1 << "Label122" << 7 << 1.f << QList<int>{};
        QTest::newRow("a cell") << 1 << "Label50" << 1 << 0.f << QList<int>{50};
    }
    void a_double_click_is_one_click() {
        QFETCH(int, from);
        QFETCH(QString, aim);
        QFETCH(int, lands);
        QFETCH(float, contatore);
        QFETCH(QList<int>, green);
        // Slot 2 differs from slot 1, so a second tour step would show up as level 9 with counter
        // 2 instead of level 7 with counter 1.
        level::Module1::ordinecasuale[1] = 7;
        level::Module1::ordinecasuale[2] = 9;
        // Row 0 starts from the menu; otherwise level `from` is opened and the menu unloaded, so
        // only the landing window can remain loaded.
        forms::Form& start = from ? static_cast<forms::Form&>(game->open(from)) : *menu;
        if (from) menu->unload();
        // A control is first looked up by name; the loop below replaces it with any control whose
        // caption matches, so "caption 5" finds the button captioned "5".
        const forms::Control* target = start.find(aim);
        for (const auto& c : start.controls())
            if (aim == "caption " + c->caption()) target = c.get();
        QVERIFY(target);
        level::LevelWindow& landing = game->level(lands);
        // Both presses are made at the target's centre, and the second one is delivered to the
        // landing window.
        game->mouse.doubleClick(start, testing::centreOf(*target), &landing);
        // Exactly one window is loaded afterwards, and it is the one the first press opened.
        QCOMPARE(game->loadedWindows(), QStringList{landing.name()});
        QCOMPARE(level::Module1::contatore, contatore);
        // Only the "a cell" row expects a green cell, number 50; the other rows expect none.
        testing::compareGreen(landing, {green.begin(), green.end()});
    }

    void closing_the_menu_ends_the_game() {
        // With the menu enabled and no dialog open, closing it ends the game exactly once.
        menu->widget()->close();
        QCOMPARE(game->ends, 1);
    }

private:
    std::unique_ptr<Game> game;
    app::Form23* menu = nullptr;
};

QTEST_MAIN(MenuTest)
#include "test_menu.moc"
