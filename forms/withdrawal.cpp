#include "withdrawal.h"

#include "placement.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

#ifdef VIANDOLI_XCB
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace forms {
namespace {

constexpr int kPatience = 1000; // ms a window manager has to answer
const char kReturnName[] = "forms::Return";

// Where the window's frame lies whole in the screen's free area, moved the
// least from where it stands: where it stands when it is whole already, or
// as whole as a frame larger than the area can be.
QPoint wholeOnScreen(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = window.screen();
    if (!screen) return frame.topLeft();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    return frameTopLeft(screen->availableGeometry(), frame, margins, client.size());
}

#ifdef VIANDOLI_XCB
xcb_connection_t* xcbConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct Atoms {
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t netWmState = XCB_ATOM_NONE;
    xcb_atom_t shaded = XCB_ATOM_NONE;
    xcb_atom_t below = XCB_ATOM_NONE;
    xcb_atom_t hidden = XCB_ATOM_NONE;
    xcb_atom_t desktop = XCB_ATOM_NONE;
    xcb_atom_t currentDesktop = XCB_ATOM_NONE;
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
        return Atoms{intern("WM_STATE"),
                     intern("_NET_WM_STATE"),
                     intern("_NET_WM_STATE_SHADED"),
                     intern("_NET_WM_STATE_BELOW"),
                     intern("_NET_WM_STATE_HIDDEN"),
                     intern("_NET_WM_DESKTOP"),
                     intern("_NET_CURRENT_DESKTOP")};
    }();
    return known;
}

// The 32-bit values of a window's property of the given type; none when it
// is not there.
std::vector<uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 64), nullptr);
    std::vector<uint32_t> found;
    if (reply && reply->type == type && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        found.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return found;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = geometry ? geometry->root : 0;
    std::free(geometry);
    return root;
}

// WM_STATE's first value: 0 withdrawn, 1 normal, 3 iconic; none without a
// window manager holding the window.
constexpr uint32_t kWithdrawn = 0;
constexpr uint32_t kIconic = 3;
uint32_t wmState(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t wmState = atoms(connection).wmState;
    const std::vector<uint32_t> state = values(connection, window, wmState, wmState);
    return state.empty() ? kWithdrawn : state.front();
}

bool hasState(const std::vector<uint32_t>& states, xcb_atom_t state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

std::vector<uint32_t> netStates(xcb_connection_t* connection, xcb_window_t window) {
    return values(connection, window, atoms(connection).netWmState, XCB_ATOM_ATOM);
}

// States that a request can take the window out of: rolled up, kept below.
bool inRemovableState(xcb_connection_t* connection, xcb_window_t window) {
    const Atoms& a = atoms(connection);
    const std::vector<uint32_t> states = netStates(connection, window);
    return hasState(states, a.shaded) || hasState(states, a.below);
}

// Whether the window manager has hidden the window from the child: not
// mapped where it can be seen, minimised, rolled up, kept below the other
// windows, or on a workspace other than the current one.
bool hiddenByDesktop(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable || wmState(connection, window) == kIconic) return true;
    const Atoms& a = atoms(connection);
    const std::vector<uint32_t> states = netStates(connection, window);
    if (hasState(states, a.hidden) || hasState(states, a.shaded) || hasState(states, a.below))
        return true;
    const std::vector<uint32_t> on = values(connection, window, a.desktop, XCB_ATOM_CARDINAL);
    const std::vector<uint32_t> current =
        values(connection, rootOf(connection, window), a.currentDesktop, XCB_ATOM_CARDINAL);
    constexpr uint32_t kEveryDesktop = 0xFFFFFFFF;
    return !on.empty() && !current.empty() && on.front() != kEveryDesktop &&
           on.front() != current.front();
}

// Asks the window manager to take the window out of the rolled-up and
// kept-below states (EWMH's _NET_WM_STATE request).
void askOutOfRemovableStates(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = rootOf(connection, window);
    if (!root) return;
    const Atoms& a = atoms(connection);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = a.netWmState;
    request.data.data32[0] = 0; // remove
    request.data.data32[1] = a.shaded;
    request.data.data32[2] = a.below;
    request.data.data32[3] = 1; // from an application
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}
#endif

// Whether the desktop keeps the window from the child, so that it must be
// withdrawn and mapped again: outside X11, only a minimised window is known
// to be.
bool hidden(QWidget& window) {
#ifdef VIANDOLI_XCB
    if (xcb_connection_t* connection = xcbConnection())
        if (const xcb_window_t native = window.internalWinId())
            return hiddenByDesktop(connection, native);
#endif
    return window.windowState() & Qt::WindowMinimized;
}

void raise(QWidget& window) {
    window.raise();
    window.activateWindow();
}

// One window on its way back: out of the rolled-up and kept-below states if
// it is in them, hidden, and shown again once the window manager has let it
// go. A child of the window, so that it goes with it.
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
        if (connection_ && native_ && wmState(connection_, native_) != kWithdrawn) {
            root_ = rootOf(connection_, native_);
            QCoreApplication::instance()->installNativeEventFilter(this);
            watching_ = true;
            if (inRemovableState(connection_, native_)) {
                step_ = Step::LeavingStates;
                patience_.start();
                askOutOfRemovableStates(connection_, native_);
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
        bool answered = false;
        switch (event->response_type & 0x7F) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window != native_) break;
            const Atoms& a = atoms(connection_);
            answered =
                step_ == Step::LeavingStates
                    ? change->atom == a.netWmState && !inRemovableState(connection_, native_)
                    : change->atom == a.wmState && (change->state == XCB_PROPERTY_DELETE ||
                                                    wmState(connection_, native_) == kWithdrawn);
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            // Handed back to the root: Fluxbox says no more than this.
            const auto* moved = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            answered =
                step_ == Step::Withdrawing && moved->window == native_ && moved->parent == root_;
            break;
        }
        default:
            break;
        }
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
    enum class Step { LeavingStates, Withdrawing, Done };

    // The window manager has answered, or has had its time.
    void next() {
        if (step_ == Step::LeavingStates)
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
        raise(window_);
    }

    QWidget& window_;
    const QPoint at_;
    QTimer patience_;
    Step step_ = Step::Withdrawing;
    bool watching_ = false;
#ifdef VIANDOLI_XCB
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t native_ = 0;
    xcb_window_t root_ = 0;
#endif
};

Return* onItsWay(const QWidget& window) {
    return window.findChild<Return*>(QLatin1String(kReturnName), Qt::FindDirectChildrenOnly);
}

} // namespace

void bringBack(QWidget& window) {
    if (onItsWay(window) || !window.isVisible()) return;
    // Whole on the screen first: the window manager moves its frame, and
    // leaves it there when it lets the window go.
    if (const QPoint whole = wholeOnScreen(window); whole != window.frameGeometry().topLeft())
        window.move(whole);
    if (hidden(window))
        (new Return(window))->start();
    else
        raise(window);
}

void stopBringingBack(QWidget& window) { delete onItsWay(window); }

} // namespace forms
