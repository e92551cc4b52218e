// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window: caption, client size, colour, font, border, icon, and a
// paint event with a drawing surface.

#include "platform/component.h"
#include "platform/text_room.h"
#include "platform/types.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class TCanvas;
class TCanvasDriver;
class TControl;
class TFormDriver;

class TForm : public TComponent {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    String Caption() const { return caption_; }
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
    // are usually given. A face in which one of the texts would not fit its
    // room, with what the platform may ink beyond a text's measure kept
    // free, is set smaller.
    void SetFont(std::span<const char* const> families, int height, std::vector<TTextRoom> rooms);
    // Chooses and fits the font given to SetFont again, for a screen of
    // another resolution: the face that fits there may be smaller or larger.
    void FitFontAgain();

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

    // The window's stops in tab order, and the controls that Tab leaves out after them.
    const std::vector<TControl*>& TabOrder() const { return tabOrder_; }

    // The backend calls these. Paint runs the paint event on the canvas,
    // which the backend has made ready, and returns the message of a failure
    // for the backend to show (ShowPaintFailure) once the paint is over.
    std::optional<String> Paint();
    // A key pressed while the window has the keyboard, before the focused
    // control sees it: true when the window took it, by the layer's rules
    // for options, buttons and Tab, and the control must not see it.
    bool TakeKeyDown(TVirtualKey key, bool shift);
    // A key let go: true when it must not reach the control, being a Space
    // taken as it went down.
    bool TakeKeyUp(TVirtualKey key);
    // A character typed: true when it must go no further, being the
    // handler's or typed by a key taken already; false when it is left to
    // the platform, among them the character of a key the focused control
    // acts on, which the window never sees.
    bool TakeCharacter(char32_t character);

    // The backend's window; product code never sees it.
    TFormDriver& Driver() const { return *driver_; }

private:
    friend class TControl;

    void AddControl(TControl* control);
    void RemoveControl(TControl* control);
    void UpdateTabOrder();
    void FitFont();
    // Moves the focus to the next stop; whether Tab is the window's to take.
    bool MoveByTab(TControl* focused, bool backwards);

    // What SetFont was given.
    struct FontRequest {
        std::vector<const char*> Families;
        int Height = 0;
        std::vector<TTextRoom> Rooms;
    };

    std::unique_ptr<TFormDriver> driver_;
    std::unique_ptr<TCanvasDriver> canvasDriver_;
    std::unique_ptr<TCanvas> canvas_;
    std::vector<TControl*> controls_;
    std::vector<TControl*> tabOrder_;
    String caption_;
    TColor color_ = clBtnFace;
    TPosition position_ = poDesigned;
    std::optional<FontRequest> font_;
    // What the last key pressed came to, for the character it types and its release.
    TKeyUse lastKeyUse_ = TKeyUse::Unused;
    bool spaceTaken_ = false;
};
