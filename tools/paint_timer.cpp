// Start-up timer of tools/benchmark.sh: starts a program and watches the X
// server until the program's window shows its first frame, then prints the
// milliseconds since the start, the program's resident memory in kilobytes
// and the milliseconds of processor time its threads have used, and ends
// the program.
//   paint_timer TITLE CHECK... -- PROGRAM [ARGUMENTS...]
// TITLE is a part of the window's caption. Each CHECK "x,y,width,height=rrggbb"
// holds when some pixel of that rectangle of the window shows the colour; the
// frame counts as shown when every check holds. The X server is asked
// directly, every half millisecond, so that the time is the program's and
// not the watcher's.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Check {
    int x, y, width, height;
    unsigned long rgb;
};

bool parseCheck(const char* s, Check& c) {
    char end = 0;
    return std::sscanf(s, "%d,%d,%d,%d=%lx%c", &c.x, &c.y, &c.width, &c.height, &c.rgb, &end) ==
               5 &&
           c.width > 0 && c.height > 0;
}

std::string property(Display* d, Window w, Atom name) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string value;
    if (XGetWindowProperty(d, w, name, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (format == 8) value.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return value;
}

// The viewable window whose caption holds `title`: a child of the root, or
// a child of a window manager's frame.
Window findWindow(Display* d, Window parent, const std::string& title, int depth) {
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    const Atom names[] = {XInternAtom(d, "_NET_WM_NAME", False), XA_WM_NAME};
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        for (Atom name : names)
            if (property(d, children[i], name).find(title) != std::string::npos)
                found = children[i];
        if (!found && depth > 0) found = findWindow(d, children[i], title, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

bool holds(Display* d, Window w, const Check& c) {
    XImage* image = XGetImage(d, w, c.x, c.y, c.width, c.height, AllPlanes, ZPixmap);
    if (!image) return false;
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) mask >>= 1, ++shift;
        return ((pixel >> shift) & mask) * 255 / (mask ? mask : 1);
    };
    bool found = false;
    for (int y = 0; y < c.height && !found; ++y)
        for (int x = 0; x < c.width && !found; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const unsigned long rgb = channel(p, image->red_mask) << 16 |
                                      channel(p, image->green_mask) << 8 |
                                      channel(p, image->blue_mask);
            found = rgb == c.rgb;
        }
    XDestroyImage(image);
    return found;
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// The processor time of all the program's threads, less noisy than the clock
// on a busy machine.
double processorMilliseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* task = readdir(dir)) {
            if (task->d_name[0] == '.') continue;
            std::ifstream stat(tasks + "/" + task->d_name + "/schedstat");
            double onCpu = 0;
            if (stat >> onCpu) ns += onCpu;
        }
        closedir(dir);
    }
    return ns / 1e6;
}

// A window that goes away while it is being read is no fault of the program's.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

} // namespace

int main(int argc, char* argv[]) {
    int dashes = 1;
    while (dashes < argc && std::strcmp(argv[dashes], "--") != 0) ++dashes;
    std::vector<Check> checks(dashes > 2 ? dashes - 2 : 0);
    bool ok = dashes > 2 && dashes + 1 < argc;
    for (int i = 2; ok && i < dashes; ++i) ok = parseCheck(argv[i], checks[i - 2]);
    if (!ok) {
        std::fprintf(stderr, "usage: %s TITLE x,y,width,height=rrggbb... -- PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "paint_timer: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const std::string title = argv[1];

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[dashes + 1], argv + dashes + 1);
        _exit(127);
    }
    auto stop = [pid] {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    };
    Window w = 0;
    std::size_t held = 0; // the checks that hold already: a frame once shown stays
    while (held < checks.size()) {
        if (Clock::now() - start > std::chrono::seconds(20) ||
            waitpid(pid, nullptr, WNOHANG) == pid) {
            const Check& c = checks[held];
            std::fprintf(stderr, "paint_timer: %s never showed %06lx at %d,%d,%d,%d\n",
                         argv[dashes + 1], c.rgb, c.x, c.y, c.width, c.height);
            stop();
            return 1;
        }
        if (!w) w = findWindow(d, DefaultRootWindow(d), title, 1);
        while (w && held < checks.size() && holds(d, w, checks[held])) ++held;
        if (held < checks.size()) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const long kb = residentKilobytes(pid);
    const double cpu = processorMilliseconds(pid);
    stop();
    std::printf("%.1f %ld %.1f\n", ms, kb, cpu);
    XCloseDisplay(d);
    return 0;
}
