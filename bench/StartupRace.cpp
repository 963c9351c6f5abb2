// Starts a program and measures, on the X server, the time from its launch until its window
// with the given name is mapped (a splash screen of that name does not count), and the peak
// memory of the process. Run by bench/startup.sh.
//
//   startup-race <window-name> <linger-ms> <program> [args...]
//
// Prints "<milliseconds> <peak-KiB> <map-time>", the last in seconds since the epoch (to set
// beside a trace of the files the program opened). The program is stopped <linger-ms> after its
// window maps (a program that quits by itself is simply waited for).
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string windowName(xcb_connection_t* c, xcb_window_t w) {
    auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, cookie, nullptr);
    if (!r) return {};
    std::string name(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    free(r);
    return name;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

// A splash screen may carry the same name as the window that follows it: it does not count.
bool isSplash(xcb_connection_t* c, xcb_window_t w, xcb_atom_t type, xcb_atom_t splash) {
    auto cookie = xcb_get_property(c, 0, w, type, XCB_ATOM_ATOM, 0, 16);
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, cookie, nullptr);
    if (!r) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
    const int n = xcb_get_property_value_length(r) / static_cast<int>(sizeof(xcb_atom_t));
    bool found = false;
    for (int i = 0; i < n; ++i)
        found = found || atoms[i] == splash;
    free(r);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <window-name> <linger-ms> <program> [args...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const int lingerMs = std::atoi(argv[2]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t windowType = atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t splashType = atom(c, "_NET_WM_WINDOW_TYPE_SPLASH");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    double ms = -1;
    double mappedAt = 0;
    while (ms < 0) {
        xcb_generic_event_t* e = xcb_wait_for_event(c);
        if (!e) break;
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (windowName(c, m->window) == wanted && !isSplash(c, m->window, windowType, splashType)) {
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                mappedAt = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
            }
        }
        free(e);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(lingerMs));
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    std::printf("%.1f %ld %.6f\n", ms, usage.ru_maxrss, mappedAt);
    xcb_disconnect(c);
    return 0;
}
