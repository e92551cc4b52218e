// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drivers a backend makes, one for each object of the layer. Each backend
// defines these functions; the build links exactly one backend.

#include "platform/pixels.h"
#include "platform/types.h"

#include <memory>

class TApplication;
class TApplicationDriver;
class TBitmap;
class TBitmapDriver;
class TButton;
class TCanvasDriver;
class TControlDriver;
class TControlGroup;
class TControlGroupDriver;
class TForm;
class TFormDriver;
class TLabel;
class TLabelDriver;
class TProgressBar;
class TProgressBarDriver;
class TRadioButton;
class TRadioButtonDriver;

std::unique_ptr<TApplicationDriver> NewApplicationDriver(TApplication& application);
std::unique_ptr<TFormDriver> NewFormDriver(TForm& form);
// The surface a window is painted on, while its paint event runs.
std::unique_ptr<TCanvasDriver> NewFormCanvasDriver(TForm& form);
// A control's driver is made before the control's own parts: it may keep
// the reference for the native control's events, and nothing more yet.
std::unique_ptr<TLabelDriver> NewLabelDriver(TLabel& label, TForm& form);
std::unique_ptr<TControlDriver> NewButtonDriver(TButton& button, TForm& form);
std::unique_ptr<TRadioButtonDriver> NewRadioButtonDriver(TRadioButton& option, TForm& form);
std::unique_ptr<TProgressBarDriver> NewProgressBarDriver(TProgressBar& bar, TForm& form);
std::unique_ptr<TControlGroupDriver> NewControlGroupDriver(TControlGroup& group, TForm& form);
std::unique_ptr<TBitmapDriver> NewBitmapDriver(TBitmap& bitmap);

// A picture built into the program, as the platform stores it; empty (no
// pixels) when there is none of that name. The layer reads each one once.
TPixels ReadBuiltInPicture(const String& name);
