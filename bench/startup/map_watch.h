// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches an X server for top-level windows being mapped, as a launcher or a
// window manager sees a program's window appear: a MapNotify on the root.

#include <sys/types.h>

#include <chrono>
#include <string>

struct xcb_connection_t;

class MapWatch {
public:
    // Fails unless the display can be reached.
    explicit MapWatch(const std::string& display);
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Drops what earlier windows left behind, so that the next map seen is
    // a new one.
    void Forget();

    // Waits for the first top-level window of the process to be mapped and
    // returns when its MapNotify arrived. Fails if the process ends first,
    // if another process maps a window, or if nothing is mapped by the
    // deadline.
    std::chrono::steady_clock::time_point WaitForMap(
        pid_t process, std::chrono::steady_clock::time_point deadline);

private:
    pid_t OwnerOf(unsigned window);

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned pidAtom_ = 0;
};
