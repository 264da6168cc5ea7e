#include "desktop.h"

#include <QByteArrayList>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#ifdef VIANDOLI_XCB
#include <xcb/xcb.h>
#endif

namespace app {
namespace {

// The desktop Qt is asked to show the windows on. Unless a platform is chosen
// on purpose (-platform, QT_QPA_PLATFORM), Qt tries the Wayland display the
// environment names, then the X display (-display, or DISPLAY). When it
// reaches neither it aborts with advice to reinstall, which is not what is
// wrong.
struct Desktop {
    bool chosen = false;
    QByteArray x;
    QByteArray wayland;
};

Desktop namedDesktop(int argc, char* argv[]) {
    Desktop desktop;
    desktop.chosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    desktop.x = qgetenv("DISPLAY");
    desktop.wayland = qgetenv("WAYLAND_DISPLAY");
    for (int i = 1; i < argc; ++i) {
        // Qt takes its options with one dash or two.
        const char* option = std::strncmp(argv[i], "--", 2) == 0 ? argv[i] + 1 : argv[i];
        if (std::strcmp(option, "-platform") == 0)
            desktop.chosen = true;
        else if (std::strcmp(option, "-display") == 0 && i + 1 < argc)
            desktop.x = argv[++i];
    }
    return desktop;
}

#ifdef VIANDOLI_XCB
// The connection that found the X server there, held until Qt has made its
// own: an X server whose last client leaves resets, and Qt connecting during
// the reset would abort (the game alone on a server started for it).
xcb_connection_t* heldX = nullptr;
#endif

// Whether the X server lets the game in: it is there, and the user holds its
// key where the server asks for one. libxcb writes the reason a server gives
// for turning the game away to standard error, in lines of its own: it is
// caught into `refusal` instead.
bool reachesX(const QByteArray& display, QByteArray& refusal) {
#ifdef VIANDOLI_XCB
    int caught[2] = {-1, -1};
    const int standardError = ::dup(STDERR_FILENO);
    const bool catching = standardError >= 0 && ::pipe2(caught, O_CLOEXEC | O_NONBLOCK) == 0 &&
                          ::dup2(caught[1], STDERR_FILENO) == STDERR_FILENO;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    if (reached)
        heldX = connection;
    else
        xcb_disconnect(connection);
    if (catching) {
        ::dup2(standardError, STDERR_FILENO);
        char reason[512];
        const ssize_t length = ::read(caught[0], reason, sizeof reason);
        if (length > 0) refusal = QByteArray(reason, int(length)).simplified();
    }
    for (const int fd : {caught[0], caught[1], standardError})
        if (fd >= 0) ::close(fd);
    return reached;
#else
    Q_UNUSED(display);
    Q_UNUSED(refusal);
    return true;
#endif
}

// Whether a Wayland compositor answers on the display's socket: the name
// itself when it is a path, otherwise the name in XDG_RUNTIME_DIR.
bool reachesWayland(const QByteArray& display) {
    QByteArray path = display;
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) return false;
        path = runtime + '/' + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reached =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return reached;
}

} // namespace

QByteArray unreachableDesktop(int argc, char* argv[]) {
    const Desktop desktop = namedDesktop(argc, argv);
    if (desktop.chosen) return {};
    if (desktop.x.isEmpty() && desktop.wayland.isEmpty())
        return "needs a graphical desktop to show its windows "
               "(neither DISPLAY nor WAYLAND_DISPLAY is set)";
    QByteArray refusal;
    if ((!desktop.x.isEmpty() && reachesX(desktop.x, refusal)) ||
        (!desktop.wayland.isEmpty() && reachesWayland(desktop.wayland)))
        return {};
    QByteArrayList displays;
    if (!desktop.wayland.isEmpty()) displays.append("Wayland display " + desktop.wayland);
    if (!desktop.x.isEmpty()) displays.append("display " + desktop.x);
    QByteArray wrong = "cannot reach the graphical desktop on " + displays.join(" or on ");
    if (!refusal.isEmpty()) wrong += " (" + refusal + ")";
    return wrong;
}

void letGoOfDesktop() {
#ifdef VIANDOLI_XCB
    if (heldX) xcb_disconnect(heldX);
    heldX = nullptr;
#endif
}

// An address of no transport leaves Qt with no bus, quietly.
void goWithoutStartingASessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && ::access((runtime + "/bus").constData(), F_OK) == 0) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace app
