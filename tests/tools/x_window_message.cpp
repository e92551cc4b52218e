// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sends a top-level X window what a window manager would, for the runs of the
// real program without one:
//   kvornel_x_window_message close WINDOW  asks the window to close, as its
//                                          title bar's close button does;
//   kvornel_x_window_message ping WINDOW   asks whether the program still
//                                          answers and waits up to five seconds
//                                          for the answer. The program takes
//                                          its events in order, so once it has
//                                          answered, it has taken every key and
//                                          click sent before.
// Exit code 0 once sent or answered, 1 otherwise.

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr auto AnswerLimit = std::chrono::seconds(5);

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window protocol message the window's WM_PROTOCOLS names.
void SendProtocol(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t protocol) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = protocol;
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = window;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// The answer to a ping goes to the root window, to whoever watches its
// structure (Qt sends it there so) or redirects its children.
bool WaitForPingAnswer(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t ping) {
    const auto deadline = std::chrono::steady_clock::now() + AnswerLimit;
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (const std::unique_ptr<xcb_generic_event_t, FreeReply> event{
            xcb_poll_for_event(connection)}) {
            if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
                continue;
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (answer->data.data32[0] == ping && answer->data.data32[2] == window)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection))
            return false;
        poll(&descriptor, 1, static_cast<int>(left.count()));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "ping") != 0)) {
        std::fprintf(stderr, "usage: %s close|ping WINDOW\n", argv[0]);
        return EXIT_FAILURE;
    }
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot reach the X server\n", argv[0]);
        return EXIT_FAILURE;
    }
    int status = EXIT_SUCCESS;
    if (std::strcmp(argv[1], "close") == 0) {
        SendProtocol(connection, window, Atom(connection, "WM_DELETE_WINDOW"));
    } else {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::uint32_t watch = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &watch);
        const xcb_atom_t ping = Atom(connection, "_NET_WM_PING");
        SendProtocol(connection, window, ping);
        if (!WaitForPingAnswer(connection, window, ping)) {
            std::fprintf(stderr, "%s: window %s did not answer within %lld s\n", argv[0], argv[2],
                         static_cast<long long>(AnswerLimit.count()));
            status = EXIT_FAILURE;
        }
    }
    xcb_disconnect(connection);
    return status;
}
