#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace forms {
namespace {

constexpr Qt::WindowStates kNotDesignSize = Qt::WindowMaximized | Qt::WindowFullScreen;

QMargins& framed() {
    static QMargins frame;
    return frame;
}

// Where a window's frame starts on one axis: centred on `around`, then moved
// to lie inside the area. Where the frame does not fit, the client area
// does (at the cost of some of the frame); where not even that fits, the
// frame starts where the area does.
int fit(int aroundStart, int aroundLength, int areaStart, int areaLength, int before, int client,
        int after) {
    const int frame = before + client + after;
    const int centred = aroundStart + (aroundLength - frame) / 2;
    if (frame <= areaLength) return std::clamp(centred, areaStart, areaStart + areaLength - frame);
    if (client <= areaLength)
        return std::clamp(centred, areaStart - before, areaStart + areaLength - before - client);
    return areaStart;
}

QRect freeArea(const QWidget& window, const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Watches one window from its first show on: places it again once its real
// frame is known, and asks for it back at its design size when the window
// manager makes it full-screen or maximises it.
class Keeper : public QObject {
public:
    Keeper(QWidget& window, const QWidget* owner, bool centred)
        : QObject(&window), window_(window), area_(freeArea(window, owner)),
          around_(owner ? owner->frameGeometry() : area_), centred_(centred) {
        if (centred_) place(framed());
        window_.installEventFilter(this);
        calm_.setSingleShot(true);
        calm_.setInterval(1000);
        connect(&calm_, &QTimer::timeout, this, [this] { askedBack_ = 0; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && !native_) {
            // The native window exists from the first show on.
            native_ = window_.windowHandle();
            if (native_) native_->installEventFilter(this);
        } else if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
            stateChanged();
        } else if (watched == native_ && event->type() == QEvent::Expose && !shown_ &&
                   native_->isExposed()) {
            shown_ = true;
            firstShown();
        }
        return false;
    }

private:
    void place(const QMargins& frame) {
        asked_ = frameTopLeft(area_, around_, frame, window_.size());
        assumed_ = frame;
        // Qt takes a top-level window's position as its frame's, except
        // between the making of its native window and its framing: then as
        // its client area's.
        const bool ofClient = window_.testAttribute(Qt::WA_WState_Created) && !shown_;
        window_.move(ofClient ? asked_ + QPoint(frame.left(), frame.top()) : asked_);
    }

    void firstShown() {
        if (window_.windowState() & (kNotDesignSize | Qt::WindowMinimized)) return;
        const QMargins frame = native_->frameMargins();
        framed() = frame;
        if (!centred_ || frame == assumed_) return;
        // Only where the window manager put the frame as asked (give or take
        // the rounding of a scaled screen): a window it placed by rules of
        // its own stays there.
        if ((window_.frameGeometry().topLeft() - asked_).manhattanLength() > 2) return;
        // A window manager may follow rules of its own for a window that does
        // not fit, even when asked for the place it already has.
        if (frameTopLeft(area_, around_, frame, window_.size()) != asked_) place(frame);
    }

    void stateChanged() {
        if (!(window_.windowState() & kNotDesignSize)) {
            // Back at its design size. A window manager that insists flips
            // the window again at once; only a window that stays so for a
            // moment is asked back afresh the next time.
            calm_.start();
            return;
        }
        calm_.stop();
        // A window manager may insist, as Xfwm does on a window as large as
        // the screen: after two requests it has its way (the window keeps its
        // fixed size all the same).
        if (askedBack_ >= 2) return;
        ++askedBack_;
        // Not now: the window is in the middle of the change.
        QTimer::singleShot(0, this, [this] {
            if (window_.windowState() & kNotDesignSize)
                window_.setWindowState(window_.windowState() & ~kNotDesignSize);
        });
    }

    QWidget& window_;
    const QRect area_;
    const QRect around_;
    const bool centred_;
    QMargins assumed_;
    QPoint asked_;
    QWindow* native_ = nullptr;
    bool shown_ = false;
    int askedBack_ = 0;
    QTimer calm_;
};

} // namespace

QPoint frameTopLeft(const QRect& area, const QRect& around, const QMargins& frame,
                    const QSize& client) {
    return {fit(around.x(), around.width(), area.x(), area.width(), frame.left(), client.width(),
                frame.right()),
            fit(around.y(), around.height(), area.y(), area.height(), frame.top(), client.height(),
                frame.bottom())};
}

void prepareFirstShow(QWidget& window, const QWidget* owner, bool centred) {
    new Keeper(window, owner, centred);
}

} // namespace forms
