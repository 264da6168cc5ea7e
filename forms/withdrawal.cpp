#include "withdrawal.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#ifdef VIANDOLI_XCB
#include <QtGui/qguiapplication_platform.h>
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

xcb_atom_t wmStateAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = [connection] {
        const char name[] = "WM_STATE";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }();
    return atom;
}

// Whether a window manager holds the window: its WM_STATE is there and not
// WithdrawnState (0).
bool managed(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t wmState = wmStateAtom(connection);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), nullptr);
    const bool held = reply && reply->type == wmState &&
                      xcb_get_property_value_length(reply) >= 4 &&
                      *static_cast<const uint32_t*>(xcb_get_property_value(reply)) != 0;
    std::free(reply);
    return held;
}
#endif

// One window on its way back: hidden, then shown again once the window
// manager has let it go. A child of the window, so that it goes with it.
class Return : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Return(QWidget& window) : QObject(&window), window_(window), at_(window.pos()) {
        setObjectName(QLatin1String(kReturnName));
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
            QTimer::singleShot(kPatience, this, [this] { come(); });
            window_.hide();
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
        if (change->window != native_ || change->atom != wmStateAtom(connection_)) return false;
        if (change->state == XCB_PROPERTY_DELETE || !managed(connection_, native_))
            // Not in the middle of Qt's reading of the X events.
            QTimer::singleShot(0, this, [this] { come(); });
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    void come() {
        if (done_) return;
        done_ = true;
        setParent(nullptr);
        deleteLater();
        // Shown again minimised it would stay minimised.
        if (window_.windowState() & Qt::WindowMinimized)
            window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        window_.move(at_);
        window_.show();
        window_.raise();
        window_.activateWindow();
    }

    QWidget& window_;
    const QPoint at_;
    bool watching_ = false;
    bool done_ = false;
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
