// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/label_text.h"

#include "platform/win32/smooth_text.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// The ink keeps this many pixels clear of the label's right edge: a letter
// that touches the edge looks cut.
constexpr int EdgeRoom = 1;

// Uses the measure that DrawSmoothText lays its letters out by, so a line that fits here also fits
// when it is drawn.
int LineWidth(HDC dc, const std::wstring& line) {
    return SmoothTextSize(dc, line).cx;
}

// One paragraph, broken greedily at spaces; a word wider than the width
// stands alone on its line. The spaces at a break are dropped, those that
// open the paragraph kept.
void BreakParagraph(HDC dc, const std::wstring& paragraph, int wrapWidth,
                    std::vector<std::wstring>& lines) {
    if (wrapWidth <= 0) {
        lines.push_back(paragraph);
        return;
    }
    // While lineEnd is npos the line holds no word yet; afterwards it is the end of the last word
    // that fitted. With room for "aa bb" but not "aa bb cc", lineEnd goes 2, then 5; the third
    // word is too wide, so characters 0 to 5 become a line and "cc" starts the next at 6.
    std::size_t lineStart = 0;
    std::size_t lineEnd = std::wstring::npos;
    std::size_t position = paragraph.find_first_not_of(L' ');
    while (position != std::wstring::npos && position < paragraph.size()) {
        const std::size_t wordEnd = std::min(paragraph.find(L' ', position), paragraph.size());
        // The first word of a paragraph is taken without a test, so a break never leaves an empty
        // line ahead of an overlong word.
        if (lineEnd != std::wstring::npos &&
            LineWidth(dc, paragraph.substr(lineStart, wordEnd - lineStart)) > wrapWidth) {
            lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
            lineStart = position;
        }
        lineEnd = wordEnd;
        position = paragraph.find_first_not_of(L' ', wordEnd);
    }
    // An empty paragraph, or one of spaces alone, never sets lineEnd and is kept whole: a blank
    // line still takes its height. Otherwise spaces after the last word are cut off.
    lines.push_back(paragraph.substr(
        lineStart, lineEnd == std::wstring::npos ? std::wstring::npos : lineEnd - lineStart));
}

void PaintLabel(HWND label) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(label, &paint);
    // The window gives the colours, as it does for the static control.
    const HBRUSH background = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(label)));
    RECT client;
    GetClientRect(label, &client);
    FillRect(dc, &client, background ? background : GetSysColorBrush(COLOR_BTNFACE));
    // The parent's answer to WM_CTLCOLORSTATIC may set the text and background colours in this
    // context, so they are read only after that message.
    const COLORREF colour = IsWindowEnabled(label) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    const COLORREF cell = GetBkColor(dc);

    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    const int length = GetWindowTextLengthW(label);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    // Cut to the count really copied: the length asked for beforehand may be larger than the text,
    // and the buffer has one more character for the terminator.
    text.resize(static_cast<std::size_t>(GetWindowTextW(label, text.data(), length + 1)));
    const LONG_PTR type = GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK;
    // The other types, SS_LEFTNOWORDWRAP among them, pass a width of 0 below and break at line
    // ends only.
    const bool wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    int top = 0;
    for (const std::wstring& line : LabelLines(dc, text, wraps ? client.right : 0)) {
        const int width = LineWidth(dc, line);
        // In a client area 100 wide, a line of 40 starts at 59 when right-aligned, at 30 when
        // centred.
        const int left = type == SS_RIGHT    ? client.right - EdgeRoom - width
                         : type == SS_CENTER ? (client.right - width) / 2
                                             : 0;
        DrawSmoothText(dc, left, top, line, colour, cell);
        top += metrics.tmHeight;
    }
    SelectObject(dc, previous);
    EndPaint(label, &paint);
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    switch (message) {
    case WM_PAINT:
        PaintLabel(label);
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased: PaintLabel fills the whole client area itself, and
        // erasing it first would flicker.
        return 1;
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_ENABLE:
        // The static control paints at once when these change, not through
        // WM_PAINT; it is kept from drawing, and the label paints anew.
        if (GetWindowLongPtrW(label, GWL_STYLE) & WS_VISIBLE) {
            SendMessageW(label, WM_SETREDRAW, FALSE, 0);
            const LRESULT result = DefSubclassProc(label, message, wParam, lParam);
            SendMessageW(label, WM_SETREDRAW, TRUE, 0);
            // Nothing drawn while redrawing was off is made up for by turning it on, so the whole
            // label is marked for WM_PAINT here.
            InvalidateRect(label, nullptr, TRUE);
            return result;
        }
        break;
    case WM_NCDESTROY:
        // The procedure and id must match those given to SetWindowSubclass; the message then still
        // goes on down the chain.
        RemoveWindowSubclass(label, LabelProcedure, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(label, message, wParam, lParam);
}

} // namespace

std::vector<std::wstring> LabelLines(HDC dc, const std::wstring& text, int boxWidth) {
    // A box 100 wide breaks at 99. A box 1 wide gives 1, not 0, since 0 would turn wrapping off.
    const int wrapWidth = boxWidth > 0 ? std::max(1, boxWidth - EdgeRoom) : 0;
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(L'\n', start);
        // Every line end closes a paragraph, even the last: "a\n" gives "a" and an empty line, and
        // an empty text gives one empty line.
        std::wstring paragraph = text.substr(start, end == std::wstring::npos ? end : end - start);
        if (!paragraph.empty() && paragraph.back() == L'\r')
            paragraph.pop_back();
        BreakParagraph(dc, paragraph, wrapWidth, lines);
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return lines;
}

SIZE LabelTextSize(HDC dc, const std::vector<std::wstring>& lines) {
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SIZE size = {0, metrics.tmHeight * static_cast<LONG>(lines.size())};
    // EdgeRoom is added here and taken off again in LabelLines, so a box of exactly this width
    // breaks the lines at the same places.
    for (const std::wstring& line : lines)
        size.cx = std::max(size.cx, static_cast<LONG>(LineWidth(dc, line) + EdgeRoom));
    return size;
}

void DrawLabelTextItself(HWND label) {
    SetWindowSubclass(label, LabelProcedure, 0, 0);
}
