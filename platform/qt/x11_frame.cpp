// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/x11_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The window manager answers a frame request in a few milliseconds; after this
// long the window is shown without, centred by its client area alone.
constexpr auto FrameAnswerLimit = 1s;
constexpr auto FrameAnswerPoll = 2ms;

// The Motif hints: which fields are set, the functions and the decorations.
constexpr std::uint32_t MotifFunctionsSet = 1;
constexpr std::uint32_t MotifDecorationsSet = 2;
constexpr std::uint32_t MotifResize = 2;
constexpr std::uint32_t MotifMove = 4;
constexpr std::uint32_t MotifMinimise = 8;
constexpr std::uint32_t MotifMaximise = 16;
constexpr std::uint32_t MotifClose = 32;
constexpr std::uint32_t MotifBorder = 2;
constexpr std::uint32_t MotifTitle = 8;
constexpr std::uint32_t MotifMenu = 16;
constexpr std::uint32_t MotifMinimiseButton = 32;
constexpr std::uint32_t MotifMaximiseButton = 64;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* Connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0,
                        static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPointer<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The 32-bit items of a property, at most the given count.
template <std::size_t Count>
std::size_t ReadCardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                          xcb_atom_t type, std::array<std::uint32_t, Count>& items) {
    // A window that is gone is an answer here, not an error for Qt to report.
    xcb_generic_error_t* error = nullptr;
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, Count), &error));
    std::free(error);
    if (!reply || reply->format != 32)
        return 0;
    const auto count = std::min<std::size_t>(
        Count, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4);
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    std::copy_n(values, count, items.begin());
    return count;
}

// A window manager that has gone can leave its record on the root window. It
// is running while the window the record names exists and names itself.
bool ManagerRunning(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    std::array<std::uint32_t, 1> named{};
    if (ReadCardinals(connection, root, check, XCB_ATOM_WINDOW, named) < named.size())
        return false;
    std::array<std::uint32_t, 1> itself{};
    return ReadCardinals(connection, named[0], check, XCB_ATOM_WINDOW, itself) == itself.size() &&
           itself[0] == named[0];
}

bool ManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    if (!ManagerRunning(connection, root))
        return false;
    std::array<std::uint32_t, 512> supported{};
    const std::size_t count = ReadCardinals(connection, root, Atom(connection, "_NET_SUPPORTED"),
                                            XCB_ATOM_ATOM, supported);
    return std::find(supported.begin(), supported.begin() + static_cast<std::ptrdiff_t>(count),
                     feature) != supported.begin() + static_cast<std::ptrdiff_t>(count);
}

} // namespace

QMargins X11FrameExtents(QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !ManagerSupports(connection, root, request))
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + FrameAnswerLimit;
    for (;;) {
        if (const std::optional<QMargins> frame = X11CurrentFrameExtents(window))
            return *frame;
        if (std::chrono::steady_clock::now() > deadline)
            return {};
        std::this_thread::sleep_for(FrameAnswerPoll);
    }
}

std::optional<QMargins> X11CurrentFrameExtents(QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return std::nullopt;
    // Left, right, top, bottom, set on the window once the manager has decided.
    std::array<std::uint32_t, 4> frame{};
    if (ReadCardinals(connection, static_cast<xcb_window_t>(window.winId()),
                      Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
                      frame) < frame.size())
        return std::nullopt;
    // The window manager counts device pixels, the widget logical ones; a
    // frame of an odd number of device pixels is rounded up to whole logical
    // ones, so that the title bar still fits where the window is placed.
    const qreal ratio = window.devicePixelRatio();
    const auto logical = [ratio](std::uint32_t pixels) {
        return static_cast<int>(std::ceil(pixels / ratio));
    };
    return QMargins(logical(frame[0]), logical(frame[2]), logical(frame[1]), logical(frame[3]));
}

void X11OfferBorder(QWidget& window, X11Border border) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    const std::uint32_t functions = MotifMove | MotifMinimise | MotifMaximise | MotifClose |
                                    (border == X11Border::ResizableForMaximise ? MotifResize : 0);
    const std::array<std::uint32_t, 5> hints{
        MotifFunctionsSet | MotifDecorationsSet, functions,
        MotifBorder | MotifTitle | MotifMenu | MotifMinimiseButton | MotifMaximiseButton, 0, 0};
    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), motif, motif, 32, hints.size(),
                        hints.data());
    xcb_flush(connection);
}

X11Maximise X11MaximiseOffered(QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return X11Maximise::Offered;
    std::array<std::uint32_t, 64> actions{};
    const std::size_t count =
        ReadCardinals(connection, static_cast<xcb_window_t>(window.winId()),
                      Atom(connection, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, actions);
    if (count == 0)
        return X11Maximise::NotYetKnown;
    const auto end = actions.begin() + static_cast<std::ptrdiff_t>(count);
    return std::find(actions.begin(), end, Atom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT")) != end
               ? X11Maximise::Offered
               : X11Maximise::Withheld;
}
