// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window: caption, client size, colour, font, border, icon, and a
// paint event with a drawing surface.

#include "platform/component.h"
#include "platform/types.h"

#include <memory>
#include <span>
#include <vector>

class TCanvas;
class TControl;

class TForm : public TComponent {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    String Caption() const;
    void SetCaption(const String& caption);

    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);

    // Where the window stands when it is shown: at its own left and top, or
    // centred on the desktop.
    void SetDesignedPlace(int left, int top);
    void SetPosition(TPosition position);

    // A single border keeps the window at its client size; it can still be
    // maximised and restored.
    void SetBorderStyle(TFormBorderStyle style);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The first of the families that the desktop has, or else its usual
    // sans-serif face. The height is in pixels at 96 dots per inch; negative
    // means the height of the characters without the line spacing, as fonts
    // are usually given. The texts are laid out for faces in which the sample
    // is at most sampleWidth pixels wide; a wider face is set smaller.
    void SetFont(std::span<const char* const> families, int height, const String& sample,
                 int sampleWidth);

    // Takes the window icon from the pictures built into the program.
    void SetIcon(const String& resourceName);

    // Painted on only while the paint event runs.
    TCanvas* Canvas() const { return canvas_.get(); }

    // Called whenever the client area must be drawn, after the background was
    // filled with the window colour.
    TNotifyEvent OnPaint;

    // Called with the characters typed that no control of the window took.
    TKeyPressEvent OnKeyPress;

    // Called with each key pressed while the window has the keyboard, before
    // the focused control or the keyboard's moves between controls take it.
    TKeyEvent OnKeyDown;

    // The control that has the focus, or null when none of the window's has.
    TControl* ActiveControl() const;
    // The window's controls, in the order they were made.
    const std::vector<TControl*>& Controls() const { return controls_; }

    // What a screen reader reads for the window besides its caption.
    void SetAccessibleDescription(const String& description);

    void Show();
    // Repaints the whole client area at once, before it returns.
    void Repaint();

    // The backend's window; product code never sees it.
    class Native;
    Native& NativeData() const { return *native_; }

private:
    friend class TControl;

    // The window's list of controls and the tab order are kept here alike
    // for every backend; the backend fills in the hooks below.
    void AddControl(TControl* control);
    void RemoveControl(TControl* control);
    void UpdateTabOrder();

    // Hooks: a control has joined the window; Tab must follow this order,
    // the stops by number first, then the controls that Tab leaves out.
    void ControlAdded(TControl& control);
    void ApplyTabOrder(const std::vector<TControl*>& order);

    std::unique_ptr<Native> native_;
    std::unique_ptr<TCanvas> canvas_;
    std::vector<TControl*> controls_;
    TColor color_ = clBtnFace;
    TPosition position_ = poDesigned;
};
