// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map_watch.h"

#include <sys/wait.h>

#include <poll.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks whether the process has ended without a window.
constexpr auto ProcessCheckPeriod = std::chrono::milliseconds(50);

// XCB hands out replies, errors and events as malloc'd memory that the caller owns, so they must
// go back through free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

} // namespace

MapWatch::MapWatch(const std::string& display) {
    int screenNumber = 0;
    connection_ = xcb_connect(display.c_str(), &screenNumber);
    // xcb_connect returns a connection object even when it fails, so the error code is what tells.
    if (xcb_connection_has_error(connection_))
        Fail("cannot reach the X server " + display + " (XCB error " +
             std::to_string(xcb_connection_has_error(connection_)) + ")");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The display string may name a screen: ":1.2" gives screenNumber 2 and skips two entries,
    // while ":1" leaves the first.
    for (int skipped = 0; skipped < screenNumber; ++skipped)
        xcb_screen_next(&screens);
    root_ = screens.data->root;
    // On the root, this mask reports the mapping of its direct children, which are the top-level
    // windows.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request waits for the server's verdict, so the mask is in force before the
    // constructor returns and a window mapped afterwards is not missed.
    const ReplyPointer<xcb_generic_error_t> refused(xcb_request_check(
        connection_,
        xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask)));
    if (refused)
        Fail("cannot watch the root window of " + display);
    const char name[] = "_NET_WM_PID";
    // The 0 asks the server to create the atom if no client has used it yet; sizeof name - 1
    // leaves out the terminating null.
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr));
    if (!atom)
        Fail("no _NET_WM_PID atom on " + display);
    pidAtom_ = atom->atom;
}

MapWatch::~MapWatch() {
    xcb_disconnect(connection_);
}

void MapWatch::Forget() {
    // A round trip, so that every event sent before it has arrived.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}

// Each pass empties the event queue, then checks the connection, the process and the deadline, and
// only then sleeps.
Clock::time_point MapWatch::WaitForMap(pid_t process, Clock::time_point deadline) {
    const int descriptor = xcb_get_file_descriptor(connection_);
    for (;;) {
        // XCB may already have read events into its own queue, for instance while OwnerOf waited
        // for a reply, and poll on the descriptor would not report those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const ReplyPointer<xcb_generic_event_t> owned(event);
            // The top bit only marks an event sent by another client: 0x93 and 0x13 both count as
            // MapNotify.
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
                continue;
            // Taken before anything else is asked of the server.
            const Clock::time_point mapped = Clock::now();
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // Menus, tooltips and the like bypass window management this way and do not count as
            // the program's window.
            if (map->override_redirect)
                continue;
            const pid_t owner = OwnerOf(map->window);
            if (owner != process)
                Fail("a window of process " + std::to_string(owner) +
                     " was mapped while waiting for process " + std::to_string(process));
            return mapped;
        }
        if (xcb_connection_has_error(connection_))
            Fail("lost the X server");
        if (waitpid(process, nullptr, WNOHANG) == process)
            Fail("process " + std::to_string(process) + " ended without mapping a window");
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            Fail("process " + std::to_string(process) + " mapped no window in time");
        const auto slice = std::min<Clock::duration>(deadline - now, ProcessCheckPeriod);
        pollfd readable{descriptor, POLLIN, 0};
        // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the deadline. The
        // result is not needed: the next pass checks everything again.
        poll(&readable, 1,
             static_cast<int>(
                 std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
    }
}

pid_t MapWatch::OwnerOf(unsigned window) {
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // A window without the property still gets a reply, with format 0. The 0 returned matches no
    // child process, so WaitForMap fails on such a window.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return static_cast<pid_t>(pid);
}
