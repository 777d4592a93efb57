// Watches an X display from outside a program, for bench/run.
//
//   xprobe startup TITLE RRGGBB SETTLE_MS PROGRAM [ARGUMENTS...]
//       Starts PROGRAM and times, from the moment it is started, until its
//       window titled TITLE is mapped and until the pixel 390 across and 275 up
//       from the window's bottom edge (the middle of a 780 x 550 area at the
//       bottom, under a menu bar) shows RRGGBB. SETTLE_MS later it reads the
//       program's peak and current resident memory, then ends it. Prints
//       "mapped_ms M painted_ms P hwm_kib H rss_kib R".
//
//   xprobe waitother TITLE WINDOW TIMEOUT_MS
//       Waits for a mapped window titled TITLE other than WINDOW (a decimal or
//       0x id) and prints the wall clock then, in nanoseconds since the epoch
//       (as `date +%s%N`).
//
// Polls every millisecond or two; X errors from windows that vanish between
// two requests are ignored.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int IgnoreError(Display *, XErrorEvent *)
{
    return 0;
}

double Now(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void Sleep(int microseconds)
{
    usleep(useconds_t(microseconds));
}

long WindowPid(Display *display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

bool Viewable(Display *display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool Titled(Display *display, Window window, const std::string &title)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

// The first mapped window under `parent` titled `title`, other than `except`,
// and (when pid > 0) belonging to that process.
Window Find(Display *display, Window parent, const std::string &title, Window except, long pid)
{
    Window root = 0;
    Window up = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        const Window child = children[i];
        if (child != except && Titled(display, child, title) && Viewable(display, child)
            && (pid <= 0 || WindowPid(display, child) == pid))
            found = child;
        else
            found = Find(display, child, title, except, pid);
    }
    if (children)
        XFree(children);
    return found;
}

bool ShowsColour(Display *display, Window window, unsigned long rgb)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    const int x = 390;
    const int y = attributes.height - 275;
    if (y < 0 || x >= attributes.width)
        return false;
    XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    auto near = [](unsigned long a, unsigned long b) { return std::labs(long(a & 0xff) - long(b & 0xff)) <= 2; };
    return near(pixel >> 16, rgb >> 16) && near(pixel >> 8, rgb >> 8) && near(pixel, rgb);
}

long StatusKib(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

int Startup(Display *display, int argc, char *argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: xprobe startup TITLE RRGGBB SETTLE_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string title = argv[2];
    const unsigned long colour = std::strtoul(argv[3], nullptr, 16);
    const int settle = std::atoi(argv[4]);

    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[5], argv + 5);
        _exit(127);
    }
    if (pid < 0)
        return 1;

    const double deadline = start + 20000;
    Window window = 0;
    double mapped = -1;
    double painted = -1;
    while (Now() < deadline) {
        if (!window) {
            window = Find(display, DefaultRootWindow(display), title, 0, pid);
            if (window)
                mapped = Now() - start;
        }
        if (window && ShowsColour(display, window, colour)) {
            painted = Now() - start;
            break;
        }
        int exited = 0;
        if (waitpid(pid, &exited, WNOHANG) == pid) {
            std::fprintf(stderr, "xprobe: %s ended before painting\n", argv[5]);
            return 1;
        }
        Sleep(window ? 1000 : 2000);
    }
    if (painted < 0) {
        std::fprintf(stderr, "xprobe: no painted window titled %s\n", title.c_str());
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    Sleep(settle * 1000);
    const long peak = StatusKib(pid, "VmHWM");
    const long resident = StatusKib(pid, "VmRSS");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("mapped_ms %.1f painted_ms %.1f hwm_kib %ld rss_kib %ld\n", mapped, painted, peak, resident);
    return 0;
}

int WaitOther(Display *display, int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: xprobe waitother TITLE WINDOW TIMEOUT_MS\n");
        return 2;
    }
    const std::string title = argv[2];
    const Window except = Window(std::strtoul(argv[3], nullptr, 0));
    const double deadline = Now() + std::atof(argv[4]);
    while (Now() < deadline) {
        if (Find(display, DefaultRootWindow(display), title, except, 0)) {
            timespec wall{};
            clock_gettime(CLOCK_REALTIME, &wall);
            std::printf("%lld%09ld\n", static_cast<long long>(wall.tv_sec), wall.tv_nsec);
            return 0;
        }
        Sleep(2000);
    }
    std::fprintf(stderr, "xprobe: no other window titled %s\n", title.c_str());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    const std::string command = argc > 1 ? argv[1] : "";
    int result = 2;
    if (command == "startup")
        result = Startup(display, argc, argv);
    else if (command == "waitother")
        result = WaitOther(display, argc, argv);
    else
        std::fprintf(stderr, "usage: xprobe startup|waitother ...\n");
    XCloseDisplay(display);
    return result;
}
