// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the backend's own widgets are to a screen reader. Qt takes a plain
// widget for a filler without meaning, which Orca passes over; so the window
// (FormWidget) is a frame named by its caption, and a group of controls
// (ControlGroupWidget) a panel named by its accessible name, as large as the
// controls it holds that are shown; and a notice (AnnouncerWidget) a
// notification.

// Makes Qt ask the backend first for the accessibility of these widgets; once
// per process, before the first of them is created.
void InstallAccessibleRoles();
