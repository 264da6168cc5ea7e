#include "withdrawal.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef VIANDOLI_XCB
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace forms {
namespace {

constexpr int kPatience = 1000; // ms a window manager has to take the withdrawal
const char kReturnName[] = "forms::Return";

#ifdef VIANDOLI_XCB
xcb_connection_t* xcbConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct Atoms {
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t netWmState = XCB_ATOM_NONE;
    xcb_atom_t shaded = XCB_ATOM_NONE;
};

const Atoms& atoms(xcb_connection_t* connection) {
    static const Atoms known = [connection] {
        const auto intern = [connection](const char* name) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
            const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            return atom;
        };
        return Atoms{intern("WM_STATE"), intern("_NET_WM_STATE"), intern("_NET_WM_STATE_SHADED")};
    }();
    return known;
}

// Whether a window manager holds the window: its WM_STATE is there and not
// WithdrawnState (0).
bool managed(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t wmState = atoms(connection).wmState;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), nullptr);
    const bool held = reply && reply->type == wmState &&
                      xcb_get_property_value_length(reply) >= 4 &&
                      *static_cast<const uint32_t*>(xcb_get_property_value(reply)) != 0;
    std::free(reply);
    return held;
}

// Whether the window manager shows the window rolled up to its title bar.
bool rolledUp(xcb_connection_t* connection, xcb_window_t window) {
    const Atoms& a = atoms(connection);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, a.netWmState, XCB_ATOM_ATOM, 0, 64),
        nullptr);
    bool shaded = false;
    if (reply && reply->type == XCB_ATOM_ATOM) {
        const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        shaded = std::find(states, states + count, a.shaded) != states + count;
    }
    std::free(reply);
    return shaded;
}

// Asks the window manager to unroll the window (EWMH's _NET_WM_STATE request).
void askToUnroll(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry) return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms(connection).netWmState;
    request.data.data32[0] = 0; // remove
    request.data.data32[1] = atoms(connection).shaded;
    request.data.data32[3] = 1; // from an application
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    std::free(geometry);
}
#endif

// One window on its way back: unrolled if the window manager rolled it up
// (Xfwm ignores the withdrawal of a rolled-up window), hidden, and shown
// again once the window manager has let it go. A child of the window, so
// that it goes with it.
class Return : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Return(QWidget& window)
        : QObject(&window), window_(window), at_(window.geometry().topLeft()) {
        setObjectName(QLatin1String(kReturnName));
        patience_.setSingleShot(true);
        patience_.setInterval(kPatience);
        connect(&patience_, &QTimer::timeout, this, [this] { next(); });
    }
    ~Return() override {
        if (watching_) QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    void start() {
#ifdef VIANDOLI_XCB
        connection_ = xcbConnection();
        native_ = window_.internalWinId();
        if (connection_ && native_ && managed(connection_, native_)) {
            QCoreApplication::instance()->installNativeEventFilter(this);
            watching_ = true;
            if (rolledUp(connection_, native_)) {
                step_ = Step::Unrolling;
                patience_.start();
                askToUnroll(connection_, native_);
            } else {
                withdraw();
            }
            return;
        }
#endif
        window_.hide();
        come();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#ifdef VIANDOLI_XCB
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window != native_) return false;
        const Atoms& a = atoms(connection_);
        const bool answered =
            step_ == Step::Unrolling
                ? change->atom == a.netWmState && !rolledUp(connection_, native_)
                : change->atom == a.wmState &&
                      (change->state == XCB_PROPERTY_DELETE || !managed(connection_, native_));
        // Not in the middle of Qt's reading of the X events.
        if (answered)
            QTimer::singleShot(0, this, [this, at = step_] {
                if (step_ == at) next();
            });
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    enum class Step { Unrolling, Withdrawing, Done };

    // The window manager has answered, or has had its time.
    void next() {
        if (step_ == Step::Unrolling)
            withdraw();
        else
            come();
    }

    void withdraw() {
        step_ = Step::Withdrawing;
        patience_.start();
        window_.hide();
    }

    void come() {
        if (step_ == Step::Done) return;
        step_ = Step::Done;
        patience_.stop();
        setParent(nullptr);
        deleteLater();
        // Shown again minimised it would stay minimised.
        if (window_.windowState() & Qt::WindowMinimized)
            window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        // Where it stood. A window the program placed keeps its place by
        // itself (its frame goes where the window manager leaves it when it
        // lets it go); one the window manager placed would be placed anew,
        // unless its client area is asked back where it was.
        QWindow* native = window_.windowHandle();
        if (native && !window_.testAttribute(Qt::WA_Moved)) native->setPosition(at_);
        window_.show();
        window_.raise();
        window_.activateWindow();
    }

    QWidget& window_;
    const QPoint at_;
    QTimer patience_;
    Step step_ = Step::Withdrawing;
    bool watching_ = false;
#ifdef VIANDOLI_XCB
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t native_ = 0;
#endif
};

Return* onItsWay(const QWidget& window) {
    return window.findChild<Return*>(QLatin1String(kReturnName), Qt::FindDirectChildrenOnly);
}

} // namespace

void bringBack(QWidget& window) {
    if (onItsWay(window) || !window.isVisible()) return;
    (new Return(window))->start();
}

void stopBringingBack(QWidget& window) { delete onItsWay(window); }

} // namespace forms
