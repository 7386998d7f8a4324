// Starts a program and reports how long it took from its exec to its first
// painted window, and its peak memory:
//
//   first_window <x> <y> <program> [arguments]      prints "<ms> <peak KiB>"
//
// Needs an X server whose root is black (Xvfb -br) and no window manager. The
// window counts as painted once the pixel at x, y of it (a spot of the form's own
// face) is no longer black. The program gets half a second more to settle, then
// SIGTERM; its peak memory is what the kernel reports for it. On a machine of two
// cores or more the timer keeps to the first and gives the program the second, so
// that its polling takes none of the program's time: single runs scattered twice as
// widely without that.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sched.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
double Milliseconds(const timespec& from, const timespec& to)
{
    return (to.tv_sec - from.tv_sec) * 1e3 + (to.tv_nsec - from.tv_nsec) / 1e6;
}

void KeepToCore(int core)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

bool Exited(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

// The first window mapped on the root that is no menu or tooltip.
xcb_window_t AwaitMappedWindow(xcb_connection_t* x, pid_t child)
{
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped =
                (event->response_type & ~0x80) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped)
                return window;
        }
        if (xcb_connection_has_error(x) || Exited(child))
            return XCB_NONE;
        usleep(200);
    }
}

bool Painted(xcb_connection_t* x, xcb_window_t window, int16_t left, int16_t top)
{
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, left, top, 1, 1, ~0u), nullptr);
    if (!image)
        return false;
    const uint8_t* pixel = xcb_get_image_data(image);
    const bool lit = (pixel[0] | pixel[1] | pixel[2]) != 0;
    std::free(image);
    return lit;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <x> <y> <program> [arguments]\n", argv[0]);
        return 2;
    }
    const auto left = static_cast<int16_t>(std::atoi(argv[1]));
    const auto top = static_cast<int16_t>(std::atoi(argv[2]));
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); // listening now

    const bool cores = get_nprocs() >= 2;
    if (cores)
        KeepToCore(0);
    timespec started{}, shown{};
    clock_gettime(CLOCK_MONOTONIC, &started);
    const pid_t child = fork();
    if (child == 0) {
        if (cores)
            KeepToCore(1);
        execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }
    const xcb_window_t window = AwaitMappedWindow(x, child);
    if (window == XCB_NONE) {
        std::fprintf(stderr, "%s ended without showing a window\n", argv[3]);
        return 1;
    }
    while (!Painted(x, window, left, top))
        usleep(200);
    clock_gettime(CLOCK_MONOTONIC, &shown);

    usleep(500000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.2f %ld\n", Milliseconds(started, shown), usage.ru_maxrss);
    return 0;
}
