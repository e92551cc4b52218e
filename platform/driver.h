// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every driver: owned by its layer object alone, never copied.

class TDriver {
public:
    TDriver(const TDriver&) = delete;
    TDriver& operator=(const TDriver&) = delete;
    virtual ~TDriver() = default;

protected:
    TDriver() = default;
};
