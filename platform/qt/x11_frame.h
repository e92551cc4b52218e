// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X11 window manager puts around a window, asked before the window is
// mapped. Does nothing on other platforms (Wayland: the compositor decides).

#include <QMargins>

#include <optional>

class QWidget;

// The frame the window manager will draw around the top-level widget, or no
// margins without an X11 window manager that tells it.
QMargins X11FrameExtents(QWidget& window);

// The frame the window manager last said it draws around the window, if it
// has, in the window's logical pixels like both functions' answers.
std::optional<QMargins> X11CurrentFrameExtents(QWidget& window);

enum class X11Border {
    // No resize handles, the maximise button kept.
    FixedSize,
    // Resizable, for managers that offer maximise only to windows they may resize.
    ResizableForMaximise,
};

// Tells the window manager which border to draw and what it lets the user do
// (the Motif hints, which most X11 window managers read).
void X11OfferBorder(QWidget& window, X11Border border);

enum class X11Maximise { NotYetKnown, Offered, Withheld };

// Whether the window manager offers to maximise the mapped window; always
// offered where there is no X11.
X11Maximise X11MaximiseOffered(QWidget& window);
