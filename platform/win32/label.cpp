// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"
#include "platform/backend.h"
#include "platform/win32/control_driver.h"

#include <string>

namespace {

// Texts are shown as they stand: an ampersand is no keyboard shortcut.
DWORD LabelStyle(TAlignment alignment, bool wordWrap) {
    switch (alignment) {
    case taRightJustify:
        return SS_RIGHT | SS_NOPREFIX;
    case taCenter:
        return SS_CENTER | SS_NOPREFIX;
    case taLeftJustify:
    default:
        return (wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP) | SS_NOPREFIX;
    }
}

class LabelDriver : public Win32ControlDriver<TLabelDriver> {
public:
    LabelDriver(TLabel& label, TForm& form)
        : Win32ControlDriver(form, label, L"STATIC", LabelStyle(taLeftJustify, false)) {}

    void ShowAlignment(TAlignment alignment, bool wordWrap) override {
        const auto styled = [alignment, wordWrap](DWORD style) {
            return (style & ~static_cast<DWORD>(SS_TYPEMASK | SS_NOPREFIX)) |
                   LabelStyle(alignment, wordWrap);
        };
        if (!Made()) {
            ToMake().Style = styled(ToMake().Style);
            return;
        }
        SetWindowLongPtrW(Handle(), GWL_STYLE,
                          static_cast<LONG_PTR>(
                              styled(static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)))));
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    // Measured by the rules the static control draws by: the font it draws
    // with (or will be made with), its line breaking and tabs.
    TPoint MeasureText(const String& text, int wrapWidth) override {
        const std::wstring wide = Wide(text);
        const HDC dc = GetDC(nullptr);
        const HGDIOBJ previous = SelectObject(dc, Font());
        RECT box = {0, 0, wrapWidth > 0 ? Scaled(wrapWidth) : 0, 0};
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
                  DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wrapWidth > 0 ? DT_WORDBREAK : 0));
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        return {UnscaledUp(box.right - box.left), UnscaledUp(box.bottom - box.top)};
    }
};

} // namespace

std::unique_ptr<TLabelDriver> NewLabelDriver(TLabel& label, TForm& form) {
    return std::make_unique<LabelDriver>(label, form);
}
