// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/wayland_display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string Setting(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// Connects to the socket, as a Wayland client would, and leaves again; the
// error number if that fails.
int ConnectError(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return ENAMETOOLONG;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketHandle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketHandle < 0)
        return errno;
    const int result =
        connect(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int error = result == 0 ? 0 : errno;
    close(socketHandle);
    return error;
}

} // namespace

std::optional<std::string> UnreachableWaylandDisplay() {
    const std::string platform = Setting("QT_QPA_PLATFORM");
    const std::string display = Setting("WAYLAND_DISPLAY");
    // Qt tries Wayland first only where it is asked to or chooses itself, and
    // falls back to an X display if there is one.
    const bool triesWaylandAlone =
        platform.rfind("wayland", 0) == 0 || (platform.empty() && Setting("DISPLAY").empty());
    if (display.empty() || !triesWaylandAlone)
        return std::nullopt;
    const std::string runtime = Setting("XDG_RUNTIME_DIR");
    if (display.front() != '/' && runtime.empty())
        return "WAYLAND_DISPLAY " + display + " names a socket in XDG_RUNTIME_DIR, which is unset";
    const std::string path = display.front() == '/' ? display : runtime + "/" + display;
    if (const int error = ConnectError(path))
        return "no Wayland display answers at WAYLAND_DISPLAY " + display + " (" + path + ": " +
               std::strerror(error) + ")";
    return std::nullopt;
}
