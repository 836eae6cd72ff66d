// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Listens on the X display for startup notifications, the messages by which a program tells
// its launcher that it has started, and prints each whole message on a line of its own.
// Prints "ready" once it listens; ends with status 0 at the first "remove:" message, the one
// that ends the launcher's busy cursor, or with status 1 after SECONDS without one.
// Usage: startup_listener SECONDS
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot connect to the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    // Startup messages go to the root window, to clients that watch its property changes.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t begin = Atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(c, "_NET_STARTUP_INFO");
    xcb_flush(c);
    std::printf("ready\n");
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::string message;
    pollfd display{xcb_get_file_descriptor(c), POLLIN, 0};
    while (std::chrono::steady_clock::now() < end) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(c),
                                                                         &std::free);
        if (!event) {
            if (xcb_connection_has_error(c)) {
                return 2;
            }
            poll(&display, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            continue;
        }
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
        if (client->format != 8 || (client->type != begin && client->type != more)) {
            continue;
        }
        if (client->type == begin) {
            message.clear();
        }
        // Twenty bytes a message; the text ends at its NUL.
        const auto* bytes = reinterpret_cast<const char*>(client->data.data8);
        const std::size_t length = strnlen(bytes, 20);
        message.append(bytes, length);
        if (length < 20) {
            std::printf("%s\n", message.c_str());
            std::fflush(stdout);
            if (message.rfind("remove:", 0) == 0) {
                return 0;
            }
        }
    }
    return 1;
}
