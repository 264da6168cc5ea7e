// Where the windows open on the screen, and that they keep their design size.

#include "app/credits.h"
#include "app/menu.h"
#include "forms/placement.h"
#include "game.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using testing::Game;

namespace {

QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A window larger than any screen the tests run on: 1400 x 1050 pixels.
class Poster : public forms::Form {
public:
    Poster() : forms::Form(QStringLiteral("Poster")) {}

protected:
    void design() override {
        window().clientWidth = 21000;
        window().clientHeight = 15750;
    }
};

// A window manager that puts a window back to full screen whenever it comes
// back to its normal state, and counts how often that happened.
class InsistingWindowManager : public QObject {
public:
    explicit InsistingWindowManager(QWidget& window) : window_(window) {
        window.installEventFilter(this);
    }
    bool insisting = true;
    int undone = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && insisting && !pending_ &&
            !(window_.windowState() & Qt::WindowFullScreen) && undone < 50) {
            ++undone;
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                window_.setWindowState(Qt::WindowFullScreen);
            });
        }
        return false;
    }

private:
    QWidget& window_;
    bool pending_ = false;
};

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void frame_top_left_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("around");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("topLeft");
        const QSize menu(792, 566);
        const QMargins openbox(1, 20, 1, 1), icewm(5, 24, 5, 5);
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("centred on the screen")
            << screen << screen << openbox << menu << QPoint(115, 90);
        QTest::newRow("no frame") << screen << screen << QMargins() << menu << QPoint(116, 101);
        QTest::newRow("centred on its owner")
            << screen << QRect(5, 6, 802, 595) << icewm << QSize(388, 206) << QPoint(207, 186);
        QTest::newRow("an owner by the edge: wholly on the screen")
            << screen << QRect(600, 500, 802, 595) << icewm << QSize(388, 206) << QPoint(626, 533);
        QTest::newRow("an owner off the top-left corner")
            << screen << QRect(-700, -500, 802, 595) << icewm << QSize(388, 206) << QPoint(0, 0);
        QTest::newRow("just fits the free area of 800 x 600")
            << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << openbox << menu << QPoint(3, 6);
        QTest::newRow("a task bar at the top") << QRect(0, 30, 1024, 738) << QRect(0, 30, 1024, 738)
                                               << openbox << menu << QPoint(115, 105);
        QTest::newRow("a task bar at the top, only the client area fits")
            << QRect(0, 30, 800, 570) << QRect(0, 30, 800, 570) << openbox << menu << QPoint(3, 14);
        // The frame is 802 x 595 in 800 x 574: the client area (792 x 566)
        // stays inside, the title bar gives way.
        QTest::newRow("only the client area fits")
            << QRect(0, 0, 800, 574) << QRect(0, 0, 800, 574) << icewm << menu << QPoint(-1, -16);
        QTest::newRow("larger than the screen (scale 1.5 on 1024 x 768)")
            << QRect(0, 0, 683, 495) << QRect(0, 0, 683, 495) << QMargins(3, 16, 3, 3) << menu
            << QPoint(0, 0);
        QTest::newRow("larger than the screen, a task bar at the top")
            << QRect(0, 30, 640, 482) << QRect(0, 30, 640, 482) << openbox << menu << QPoint(0, 30);
        QTest::newRow("taller only") << QRect(0, 0, 1280, 500) << QRect(0, 0, 1280, 500) << openbox
                                     << menu << QPoint(243, 0);
        QTest::newRow("a second screen left of the first")
            << QRect(-1280, 0, 1280, 1024) << QRect(-1280, 0, 1280, 1024) << openbox << menu
            << QPoint(-1037, 218);
    }
    void frame_top_left() {
        QFETCH(QRect, area);
        QFETCH(QRect, around);
        QFETCH(QMargins, frame);
        QFETCH(QSize, client);
        QFETCH(QPoint, topLeft);
        QCOMPARE(forms::frameTopLeft(area, around, frame, client), topLeft);
    }

    void the_credits_open_centred_on_the_menu() {
        Game game;
        app::Form23& menu = game.windows.menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.widget()));
        QVERIFY(freeArea().contains(menu.widget()->frameGeometry()));
        menu.widget()->move(freeArea().topLeft() + QPoint(3, 5));
        game.mouse.click(*menu.find("Image10")); // the INFO sign
        const QWidget* credits = game.windows.credits().widget();
        QVERIFY(credits && credits->isVisible());
        QTRY_COMPARE(credits->frameGeometry().center(), menu.widget()->frameGeometry().center());
    }

    void a_window_larger_than_the_screen_keeps_its_corner_on_it() {
        Poster poster;
        poster.show();
        QCOMPARE(poster.widget()->frameGeometry().topLeft(), freeArea().topLeft());
    }

    void full_screen_or_maximised_comes_back_to_design_size_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("full screen") << Qt::WindowFullScreen;
        QTest::newRow("maximised") << Qt::WindowMaximized;
    }
    void full_screen_or_maximised_comes_back_to_design_size() {
        QFETCH(Qt::WindowState, state);
        Game game;
        QWidget* w = game.open(1).widget();
        w->setWindowState(state); // as a window manager would on a key or a double click
        QTRY_COMPARE(w->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized),
                     Qt::WindowStates());
        QTRY_COMPARE(w->size(), QSize(792, 566));
        QVERIFY(freeArea().contains(w->frameGeometry()));
    }

    // A window manager that puts the window back to full screen as soon as
    // the game asks for its design size: after two requests the game lets it
    // be, instead of flipping with it for ever; a second later it asks again.
    void a_window_manager_that_insists_has_its_way() {
        Game game;
        QWidget* w = game.open(1).widget();
        InsistingWindowManager wm(*w);
        w->setWindowState(Qt::WindowFullScreen);
        QTest::qWait(300);
        QCOMPARE(wm.undone, 2);
        QVERIFY(w->windowState() & Qt::WindowFullScreen);
        wm.insisting = false;
        w->setWindowState(Qt::WindowNoState);
        QTest::qWait(1200);
        w->setWindowState(Qt::WindowFullScreen);
        QTRY_COMPARE(w->windowState() & Qt::WindowFullScreen, Qt::WindowStates());
    }
};

QTEST_MAIN(PlacementTest)
#include "test_placement.moc"
