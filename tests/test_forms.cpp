// The form toolkit on a small window of its own: which control the pointer is
// on, what reaches it, and how a manual drag and the end of the program go.

#include "driver.h"
#include "forms/application.h"
#include "forms/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>

using forms::Control;
using testing::Mouse;

namespace {

// Three controls: "top" overlaps "under" on x 1500..2999; "mute" has no handlers.
//   under: 0..2999 x 0..1499   top: 1500..4499 x 0..1499   mute: 0..1499 x 3000..4499
class Playground : public forms::Form {
public:
    Playground() : forms::Form(QStringLiteral("Playground")) {}

    QStringList log;
    bool dragOnPress = false;

protected:
    void design() override {
        window().clientWidth = 6000;
        window().clientHeight = 6000;
        window().backColor = 0xFFFFFF;
        for (const char* name : {"top", "under"}) {
            const bool top = QByteArray(name) == "top";
            Control& c = addLabel(QString::fromLatin1(name), {top ? 1500 : 0, 0, 3000, 1500});
            const QString n = c.name();
            c.onClick = [this, n] { log << n + QStringLiteral(" click"); };
            c.onMouseDown = [this, n, &c](const forms::MouseArgs& a) {
                log << QStringLiteral("%1 down %2").arg(n).arg(a.Button);
                if (dragOnPress) c.drag(1);
            };
            c.onMouseMove = [this, n](const forms::MouseArgs&) { log << n + " move"; };
            c.onDragOver = [this, n](Control&, float, float, int state) {
                log << QStringLiteral("%1 over %2").arg(n).arg(state);
            };
            c.onDragDrop = [this, n](Control& source, float, float) {
                log << QStringLiteral("%1 drop %2").arg(n, source.name());
            };
        }
        addLabel(QStringLiteral("mute"), {0, 3000, 1500, 1500});
    }
    void Form_Click() override { log << "window click"; }
    void Form_MouseMove(const forms::MouseArgs&) override { log << "window move"; }
    void Form_DragDrop(Control& source, float, float) override {
        log << "window drop " + source.name();
    }
};

// Counts the times a window is hidden.
class HideCounter : public QObject {
public:
    explicit HideCounter(QWidget& window) { window.installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) ++count;
        return false;
    }
};

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ends = 0;
        forms::Application::setQuitHandler([this] { ++ends; });
        form = std::make_unique<Playground>();
        form->show();
    }
    void cleanup() {
        form.reset();
        forms::Application::setQuitHandler([] {});
    }

    void events_go_to_the_topmost_control_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("expected");
        QTest::newRow("overlap goes to the upper") << 2000 << 700 << "top click";
        QTest::newRow("lower control alone") << 700 << 700 << "under click";
        QTest::newRow("nothing there: the window") << 5000 << 5000 << "window click";
        QTest::newRow("no handler swallows it") << 700 << 3700 << "";
        QTest::newRow("right edge is outside") << 4500 << 700 << "window click";
    }
    void events_go_to_the_topmost_control() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, expected);
        mouse.click(*form, {x, y});
        const QStringList clicks = form->log.filter("click");
        QCOMPARE(clicks.join(','), expected);
    }

    // A hidden control lets the pointer through to what lies beneath it; a
    // disabled one gives every event to the window, never to a control beneath.
    void hidden_and_disabled_controls() {
        form->find("top")->setVisible(false);
        mouse.click(*form, {2000, 700});
        QCOMPARE(form->log.filter("click"), QStringList{"under click"});
        form->find("top")->setVisible(true);
        form->find("top")->setEnabled(false);
        form->log.clear();
        mouse.click(*form, {2000, 700});
        mouse.press(*form, {2000, 700}, Qt::RightButton);
        mouse.move(*form, {2000, 700});
        QCOMPARE(form->log, (QStringList{"window click", "window move"}));

        mouse.release(*form, {2000, 700}, Qt::RightButton);
        form->dragOnPress = true;
        form->log.clear();
        mouse.press(*form, {700, 700});
        mouse.move(*form, {2000, 700});
        mouse.release(*form, {2000, 700});
        QCOMPARE(form->log, (QStringList{"under down 1", "window drop under"}));
    }

    void clicks_need_press_and_release_on_one_control() {
        mouse.press(*form, {700, 700});
        mouse.release(*form, {2000, 700});
        QVERIFY(form->log.filter("click").isEmpty());
        mouse.click(*form, {700, 700}, Qt::RightButton);
        mouse.click(*form, {700, 700}, Qt::MiddleButton);
        QCOMPARE(form->log.filter("click"), QStringList{"under click"});
        QCOMPARE(form->log.filter("down"),
                 (QStringList{"under down 1", "under down 2", "under down 4"}));
    }

    // The second press of a double click is no press at all; a third starts
    // afresh; quick presses far apart or of other buttons each count.
    void a_double_click_is_one_click() {
        mouse.doubleClick(*form, {700, 700});
        QCOMPARE(form->log, (QStringList{"under down 1", "under click"}));
        mouse.doubleClick(*form, {700, 700});
        mouse.click(*form, {700, 700});
        QCOMPARE(form->log.filter("click").size(), 3);
        form->log.clear();
        mouse.doubleClick(*form, {700, 700}); // then, a fifth of a second later:
        mouse.click(*form, {2000, 700});      // a second apart: counts
        QCOMPARE(form->log.filter("click"), (QStringList{"under click", "top click"}));
    }

    void the_second_press_of_a_double_click_is_nothing_in_another_window() {
        Playground second;
        form->find("under")->onClick = [&second] { second.show(); };
        mouse.doubleClick(*form, {700, 700}, &second);
        QVERIFY(second.loaded());
        QVERIFY(second.log.isEmpty());
    }

    void mouse_moves_go_where_the_pointer_is() {
        mouse.move(*form, {700, 700});
        mouse.move(*form, {2000, 700});
        mouse.move(*form, {5000, 5000});
        QCOMPARE(form->log, (QStringList{"under move", "top move", "window move"}));
    }

    void a_drag_sends_enter_over_leave_and_one_drop() {
        form->dragOnPress = true;
        mouse.press(*form, {700, 700});
        QCOMPARE(form->dragSource(), form->find("under"));
        form->find("under")->setVisible(false); // hiding the source does not end the drag
        form->log.clear();
        mouse.move(*form, {2000, 600});
        mouse.move(*form, {2100, 600});
        mouse.move(*form, {5000, 5000});
        mouse.move(*form, {2000, 600});
        mouse.release(*form, {2000, 600});
        QCOMPARE(form->log, (QStringList{"top over 0", "top over 2", "top over 1", "top over 0",
                                         "top drop under"}));
        QVERIFY(!form->dragSource());
    }

    void a_drop_where_no_control_lies_goes_to_the_window() {
        form->dragOnPress = true;
        mouse.press(*form, {700, 700});
        mouse.release(*form, {5000, 5000});
        QCOMPARE(form->log.last(), QStringLiteral("window drop under"));
    }

    void a_release_outside_the_window_drops_nothing() {
        form->dragOnPress = true;
        mouse.press(*form, {700, 700});
        mouse.move(*form, {7000, 700});
        mouse.release(*form, {7000, 700});
        QVERIFY(form->log.filter("drop").isEmpty());
        QVERIFY(!form->dragSource());
    }

    void other_buttons_during_a_drag_change_nothing() {
        form->dragOnPress = true;
        mouse.press(*form, {700, 700});
        mouse.press(*form, {2000, 700}, Qt::RightButton);
        mouse.release(*form, {2000, 700}, Qt::RightButton);
        QVERIFY(form->dragSource());
        QCOMPARE(form->log.filter("down").size(), 1);
        mouse.release(*form, {2000, 700});
        QCOMPARE(form->log.filter("drop"), QStringList{"top drop under"});
    }

    // When the window can no longer see the drag's button, the drag ends as a
    // release outside the window: no drop, and the pointer its own again.
    void a_drag_ends_when_the_window_loses_sight_of_its_button_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the window hidden") << "hide";
        QTest::newRow("the window minimised") << "minimise";
        QTest::newRow("a move with no button held") << "move";
    }
    void a_drag_ends_when_the_window_loses_sight_of_its_button() {
        QFETCH(QString, how);
        form->dragOnPress = true;
        mouse.press(*form, {700, 700});
        form->dragOnPress = false;
        mouse.move(*form, {2000, 700});
        if (how == "hide") {
            form->widget()->hide();
            QVERIFY(!form->dragSource());
            form->widget()->show();
        } else if (how == "minimise") {
            form->widget()->showMinimized();
            QVERIFY(!form->dragSource());
            form->widget()->showNormal();
        }
        mouse.letGoUnseen();
        form->log.clear();
        mouse.move(*form, {2100, 700});
        QVERIFY(!form->dragSource());
        QCOMPARE(form->log, QStringList{"top move"});
        QCOMPARE(form->widget()->cursor().shape(), Qt::ArrowCursor);
        mouse.click(*form, {2000, 700}); // the next click is a click, not a drop
        QCOMPARE(form->log.filter("drop"), QStringList{});
        QCOMPARE(form->log.filter("click"), QStringList{"top click"});
    }

    void a_press_is_forgotten_when_the_window_is_hidden() {
        mouse.press(*form, {2000, 700});
        form->widget()->hide();
        form->widget()->show();
        mouse.release(*form, {2000, 700});
        QCOMPARE(form->log, QStringList{"top down 1"}); // no click
    }

    void a_new_press_of_the_drags_button_ends_the_drag_and_counts() {
        form->dragOnPress = true;
        mouse.press(*form, {700, 700});
        form->dragOnPress = false;
        mouse.letGoUnseen();
        mouse.click(*form, {2000, 700});
        QVERIFY(!form->dragSource());
        QCOMPARE(form->log, (QStringList{"under down 1", "top down 1", "top click"}));
    }

    void closing_in_the_middle_of_a_drag() {
        form->dragOnPress = true;
        mouse.press(*form, {700, 700});
        form->widget()->close();
        QVERIFY(!form->loaded());
        QVERIFY(!form->dragSource());
        QCOMPARE(ends, 1); // no window is left: the program ends
        form->show();      // loads again, in its design state
        QVERIFY(form->find("under")->visible());
    }

    void the_program_ends_only_after_a_handler_returns() {
        Playground second;
        // A handler that unloads its window and then shows another: the moment
        // between the two must not end the program.
        form->find("top")->onClick = [this, &second] {
            form->unload();
            second.show();
        };
        mouse.click(*form, {2000, 700});
        QCOMPARE(ends, 0);
        QVERIFY(second.loaded());
        second.widget()->close();
        QCOMPARE(ends, 1);
    }

    void an_owned_window_outlives_its_owner_and_ignores_its_state() {
        Playground owned;
        owned.show(form.get());
        QCOMPARE(owned.widget()->windowHandle()->transientParent(), form->widget()->windowHandle());
        form->setEnabled(false); // the owner disabled, the owned window still takes clicks
        mouse.click(owned, {2000, 700});
        QVERIFY(owned.log.contains("top click"));
        form->unload();
        QVERIFY(owned.loaded());
        QVERIFY(owned.widget()->isVisible());
        QVERIFY(!owned.widget()->windowHandle()->transientParent());
    }

    // A click on a window disabled by its dialog brings the dialog back in
    // front, restored if it was minimised, where it stood and still owned.
    void a_press_on_a_disabled_owner_brings_back_what_it_owns() {
        Playground owned;
        owned.show(form.get());
        form->setEnabled(false);
        owned.widget()->move(owned.widget()->pos() + QPoint(40, 30)); // as the child left it
        const QPoint at = owned.widget()->pos();
        owned.widget()->showMinimized();
        // The first press brings the dialog back under the pointer; the
        // second press of the double click, landing on it, is nothing.
        mouse.doubleClick(*form, {2000, 700}, &owned);
        QVERIFY(!owned.widget()->isMinimized());
        QVERIFY(owned.widget()->isVisible());
        QCOMPARE(owned.widget()->pos(), at);
        QCOMPARE(owned.widget()->windowHandle()->transientParent(), form->widget()->windowHandle());
        QVERIFY(form->log.isEmpty()); // the disabled window itself took nothing
        QVERIFY(owned.log.isEmpty());
        mouse.click(owned, {2000, 700}); // and the next click on the dialog counts
        QCOMPARE(owned.log.filter("click"), QStringList{"top click"});
    }

    // A dialog in plain sight is only raised: never hidden for a moment. One
    // partly off the screen is moved the least that puts it whole on the
    // screen's free area.
    void a_press_on_a_disabled_owner_moves_a_dialog_only_to_make_it_whole_data() {
        // Where the child left the dialog's frame: by so much from where it
        // lies in the top-left or in the bottom-right corner of the free area.
        QTest::addColumn<bool>("fromBottomRight");
        QTest::addColumn<QPoint>("by");
        QTest::newRow("in plain sight") << false << QPoint(40, 30);
        QTest::newRow("past the right edge") << false << QPoint(5000, 30);
        QTest::newRow("past the bottom-right corner") << true << QPoint(90, 10);
        QTest::newRow("past the top-left corner") << false << QPoint(-120, -5);
        QTest::newRow("past the left edge, low down") << true << QPoint(-5000, -30);
    }
    void a_press_on_a_disabled_owner_moves_a_dialog_only_to_make_it_whole() {
        QFETCH(bool, fromBottomRight);
        QFETCH(QPoint, by);
        Playground owned;
        owned.show(form.get());
        form->setEnabled(false);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size = owned.widget()->frameGeometry().size();
        const QPoint far = area.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height());
        const QPoint at = (fromBottomRight ? far : area.topLeft()) + by;
        owned.widget()->move(at);
        // Whole: moved the least, on each axis alone.
        const QPoint whole(std::clamp(at.x(), area.left(), far.x()),
                           std::clamp(at.y(), area.top(), far.y()));
        HideCounter hides(*owned.widget());
        mouse.click(*form, {2000, 700});
        QCOMPARE(hides.count, 0);
        QVERIFY(owned.widget()->isVisible());
        QCOMPARE(owned.widget()->frameGeometry().topLeft(), whole);
    }

    void a_change_to_a_control_of_an_unloaded_window_is_counted() {
        const int before = forms::Application::changesToRetired();
        Control* top = form->find("top");
        top->setCaption(QStringLiteral("early")); // loaded: an ordinary change
        top->onClick = [this, top] {
            form->unload();
            QVERIFY(top->retired());
            top->setCaption(QStringLiteral("late")); // alive until the click is handled
        };
        QTest::ignoreMessage(QtWarningMsg, "Playground.top changed after its window unloaded it");
        mouse.click(*form, {2000, 700});
        QCOMPARE(forms::Application::changesToRetired(), before + 1);
    }

    void unloading_keeps_the_object_and_clears_printed_lines() {
        form->printLine(QStringLiteral("ciao"));
        QCOMPARE(form->printedLines(), QStringList{"ciao"});
        form->unload();
        QVERIFY(form->printedLines().isEmpty());
        QVERIFY(form->controls().empty());
        QVERIFY(!form->widget());
    }

private:
    std::unique_ptr<Playground> form;
    Mouse mouse;
    int ends = 0;
};

QTEST_MAIN(FormsTest)
#include "test_forms.moc"
