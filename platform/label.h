// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line or paragraph of text on a window.

#include "platform/control.h"

class TLabelDriver;

class TLabel : public TControl {
public:
    explicit TLabel(TForm* form);

    void SetCaption(const String& caption) override;

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    // An auto-sized label takes the height of its text and, unless it wraps,
    // its width too. It fits from the box it was last given, so the order in
    // which box, text, wrapping and auto-size are set does not matter.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    void SetBounds(int left, int top, int width, int height) override;

private:
    TLabelDriver& LabelDriver() const;
    void FitText();

    TAlignment alignment_ = taLeftJustify;
    bool wordWrap_ = false;
    bool autoSize_ = true;
    // The box last given by SetBounds, before any fitting.
    TRect givenBox_{};
};
