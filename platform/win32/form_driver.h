// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window on Win32: a top-level window of its own class, whose procedure
// paints through the layer, hands the controls their notifications and keeps
// the focus across activations.
//
// Like its controls' windows, the window is made the first time it is
// needed, at the latest when it is shown, with the caption, style, size and
// place it has been given by then: one CreateWindowEx instead of a round of
// messages for each.

#include "platform/form_driver.h"
#include "platform/win32/native.h"

#include <optional>
#include <string>

class TForm;

// Characters typed arrive as UTF-16 units, one message each; a character
// outside the Basic Multilingual Plane comes as two.
class TypedCharacters {
public:
    // The whole character once it is complete.
    std::optional<char32_t> Take(wchar_t unit);

private:
    wchar_t highSurrogate_ = 0;
};

class Win32FormDriver : public TFormDriver {
public:
    explicit Win32FormDriver(TForm& form);
    ~Win32FormDriver() override;

    // Makes the window if it is not made yet.
    HWND Handle() const;
    bool Made() const { return handle_ != nullptr; }
    TForm& Form() const { return form_; }
    // The font the controls draw with; null until the layer gives one.
    HFONT Font() const { return font_; }
    // The window's control that has the focus, or will have it back when
    // the window is active again; null when none does.
    HWND FocusedWindow() const;
    TypedCharacters& Typed() { return typed_; }

    void ShowCaption(const String& caption) override;
    TPoint ClientSize() const override;
    void SetClientSize(int width, int height) override;
    void SetDesignedPlace(int left, int top) override;
    void SetBorderStyle(TFormBorderStyle style) override;
    void ShowColor(TColor color) override;
    bool HasFontFamily(const char* family) const override;
    int TextWidthInFont(const char* family, int height, const String& text) const override;
    void UseFont(const char* family, int height) override;
    int TextInkBeyondMeasure() const override;
    void ShowIcon(const String& resourceName) override;
    void ShowAccessibleDescription(const String& description) override;
    void Show(TPosition position) override;
    void Repaint() override;
    void FocusWindow() override;
    void ApplyTabOrder(const std::vector<TControl*>& order) override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void FillBackground(HDC dc) const;
    void RestoreFocus();
    void Rescale(int dpi, const RECT& suggested);
    void PlaceInTabOrder();
    // Makes the window, at the place the position gives it if it has one.
    void Make(std::optional<TPosition> position) const;
    DWORD Style() const;
    // The outer size of the window for its client size, in screen pixels.
    SIZE FrameSize(DWORD style, DWORD extendedStyle) const;

    TForm& form_;
    // Made on demand, from const readers too, as the handle is the window's
    // own and not a state of the form.
    mutable HWND handle_ = nullptr;
    // What the window is made with; changed only while it is not made.
    std::wstring caption_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    std::optional<TPoint> designedPlace_;
    std::optional<String> accessibleDescription_;
    HFONT font_ = nullptr;
    // The window colour's brush; a system colour's brush is the desktop's own.
    HBRUSH background_ = nullptr;
    HBRUSH ownedBackground_ = nullptr;
    // The client size in layer pixels, kept when the border changes.
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    // The tab order changed while the window was hidden: the windows are put
    // in that order once, as it shows.
    bool tabOrderWaiting_ = false;
    // The control that had the focus when the window was last deactivated.
    HWND focus_ = nullptr;
    // A failure in the paint handler waits until the paint has ended.
    std::optional<String> paintFailure_;
    TypedCharacters typed_;
};
