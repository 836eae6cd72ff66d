// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the X server sees it: launches a program and reports when its top-level
// window's whole client area has first been drawn on screen.
//
//   bench_first_frame [--settle MS] [--timeout MS] PROGRAM [ARGUMENT...]
//
// Prints "key value" lines: first_frame_ms (from just before exec to the moment every pixel
// of the window had been drawn into), map_ms (to the window's MapNotify), damage_events (up
// to the first frame), window (its geometry) and settled_diff_pixels (see below); then ends
// the program. Exit status 1 when no full frame comes in time or the program dies first.
//
// Why "every pixel has received damage": the program runs alone on a private X server with
// no window manager, so its top-level window is the client area. Qt creates that window with
// no background, so mapping it paints nothing and the pixels under it stay as they were;
// each pixel changes only when the program draws into it. While any pixel of the area has
// received no drawing, the player does not yet see the program's frame; once all have, the
// screen shows a whole frame. The watch is a Damage object on the root window at raw
// rectangle level, created before exec, so that no drawing can come before the watch does,
// whether the watcher is scheduled in time or not. Counting coverage, not the last damage
// event, also handles toolkits that flush one frame in several rectangles.
//
// The check: a full-coverage frame could still be an unfinished one (a background first and
// the controls later). So the watcher grabs the window's pixels right after the first frame
// and again after --settle milliseconds, and reports how many pixels differ: 0 means the
// first full frame was the final picture, which is what "the first frame" should mean.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Options {
    int settleMs = 500;
    int timeoutMs = 20000;
    char** command = nullptr;
};

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: bench_first_frame [--settle MS] [--timeout MS] PROGRAM [ARGUMENT...]\n");
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            Usage();
        }
        if (arg == "--settle") {
            o.settleMs = std::atoi(argv[++i]);
        } else if (arg == "--timeout") {
            o.timeoutMs = std::atoi(argv[++i]);
        } else {
            Usage();
        }
    }
    if (i >= argc) {
        Usage();
    }
    o.command = argv + i;
    return o;
}

std::int64_t NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

[[noreturn]] void Fail(const char* what, pid_t child) {
    std::fprintf(stderr, "bench_first_frame: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

// A window on the root as the watcher knows it from its notify events.
struct Window {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool overrideRedirect = false;
};

// Which pixels of the watched window have been drawn into since it was mapped or resized.
class Coverage {
  public:
    void Reset(const Window& w) {
        window_ = w;
        drawn_.assign(static_cast<std::size_t>(w.width) * static_cast<std::size_t>(w.height), 0);
        count_ = 0;
    }

    // Adds a damaged rectangle given in root coordinates.
    void Add(int x, int y, int width, int height) {
        const int x0 = std::max(x, window_.x) - window_.x;
        const int y0 = std::max(y, window_.y) - window_.y;
        const int x1 = std::min(x + width, window_.x + window_.width) - window_.x;
        const int y1 = std::min(y + height, window_.y + window_.height) - window_.y;
        for (int row = y0; row < y1; ++row) {
            std::uint8_t* line = drawn_.data() + static_cast<std::size_t>(row) * window_.width;
            for (int col = x0; col < x1; ++col) {
                count_ += line[col] == 0;
                line[col] = 1;
            }
        }
    }

    bool Full() const { return !drawn_.empty() && count_ == drawn_.size(); }

  private:
    Window window_;
    std::vector<std::uint8_t> drawn_;
    std::size_t count_ = 0;
};

// The window's pixels as the server holds them now.
std::vector<std::uint8_t> Grab(xcb_connection_t* c, xcb_window_t w, const Window& geometry) {
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0,
                                          static_cast<std::uint16_t>(geometry.width),
                                          static_cast<std::uint16_t>(geometry.height), ~0u),
                            nullptr);
    if (reply == nullptr) {
        return {};
    }
    const std::uint8_t* data = xcb_get_image_data(reply);
    std::vector<std::uint8_t> pixels(data, data + xcb_get_image_data_length(reply));
    std::free(reply);
    return pixels;
}

// Pixels that differ between two grabs of 32 bits a pixel (all of them when a grab failed).
long Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
               const Window& geometry) {
    const long all = static_cast<long>(geometry.width) * geometry.height;
    if (a.size() != b.size() || a.size() < static_cast<std::size_t>(all) * 4) {
        return all;
    }
    long differ = 0;
    for (std::size_t i = 0; i + 4 <= a.size(); i += 4) {
        // The fourth byte is padding at depth 24.
        differ += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
    return differ;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c) != 0) {
        Fail("cannot connect to the X server", 0);
    }
    const xcb_query_extension_reply_t* damageExt = xcb_get_extension_data(c, &xcb_damage_id);
    if (damageExt == nullptr || damageExt->present == 0) {
        Fail("the X server has no DAMAGE extension", 0);
    }
    std::free(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&it);
    }
    const xcb_window_t root = it.data->root;

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A round trip, so that the watch is in place before the program starts.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const std::uint8_t damageNotify = damageExt->first_event + XCB_DAMAGE_NOTIFY;

    const std::int64_t start = NowNs();
    const pid_t child = fork();
    if (child < 0) {
        Fail("cannot fork", 0);
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(c));
        execvp(options.command[0], options.command);
        std::perror(options.command[0]);
        _exit(127);
    }

    std::map<xcb_window_t, Window> windows;
    xcb_window_t target = XCB_NONE;
    Coverage coverage;
    std::int64_t mapped = 0;
    std::int64_t firstFrame = 0;
    long damageEvents = 0;
    const std::int64_t deadline = start + static_cast<std::int64_t>(options.timeoutMs) * 1000000;
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};

    while (firstFrame == 0) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (event == nullptr) {
            if (xcb_connection_has_error(c) != 0) {
                Fail("lost the X server", child);
            }
            if (waitpid(child, nullptr, WNOHANG) == child) {
                Fail("the program ended before its first frame", 0);
            }
            const std::int64_t left = (deadline - NowNs()) / 1000000;
            if (left <= 0) {
                Fail("no full frame in time", child);
            }
            // Wakes now and then to notice a program that died without a window.
            poll(&pfd, 1, static_cast<int>(std::min<std::int64_t>(left, 100)));
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (e->parent == root) {
                windows[e->window] = {e->x, e->y, e->width, e->height, e->override_redirect != 0};
            }
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            auto found = windows.find(e->window);
            if (found != windows.end()) {
                found->second.x = e->x;
                found->second.y = e->y;
                found->second.width = e->width;
                found->second.height = e->height;
                if (e->window == target) {
                    // A moved or resized window needs a whole new frame.
                    coverage.Reset(found->second);
                }
            }
        } else if (type == XCB_MAP_NOTIFY) {
            auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
            auto found = windows.find(e->window);
            // The first ordinary top-level window to show is the program's main window;
            // override-redirect ones are menus and tool tips.
            if (target == XCB_NONE && found != windows.end() && !found->second.overrideRedirect) {
                target = e->window;
                mapped = NowNs();
                coverage.Reset(found->second);
            }
        } else if (type == damageNotify) {
            auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (target != XCB_NONE) {
                ++damageEvents;
                coverage.Add(e->area.x, e->area.y, e->area.width, e->area.height);
                if (coverage.Full()) {
                    firstFrame = NowNs();
                }
            }
        }
        std::free(event);
    }

    const Window geometry = windows[target];
    const std::vector<std::uint8_t> first = Grab(c, target, geometry);
    usleep(static_cast<useconds_t>(options.settleMs) * 1000);
    const std::vector<std::uint8_t> settled = Grab(c, target, geometry);

    std::printf("first_frame_ms %.3f\n", static_cast<double>(firstFrame - start) / 1e6);
    std::printf("map_ms %.3f\n", static_cast<double>(mapped - start) / 1e6);
    std::printf("damage_events %ld\n", damageEvents);
    std::printf("window %d,%d %dx%d\n", geometry.x, geometry.y, geometry.width, geometry.height);
    std::printf("settled_diff_pixels %ld\n", Differing(first, settled, geometry));
    std::fflush(stdout);

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    return 0;
}
