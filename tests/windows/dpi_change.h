// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the scale-change tool and its hook agree on.

// Posted to the window: wParam the resolution it moves from, lParam the one it
// moves to. The hook, in the window's thread, sends WM_DPICHANGED from there.
inline constexpr wchar_t DpiChangeMessage[] = L"KvornelTestDpiChange";
// Set by the hook once the window has taken WM_DPICHANGED.
inline constexpr wchar_t DpiChangedEvent[] = L"KvornelTestDpiChanged";
