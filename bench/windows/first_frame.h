// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the first-frame hook and the start-up runner agree on.

// The exit code of a process that the hook ended at its first frame.
inline constexpr unsigned FirstFrameExitCode = 0x46F;
