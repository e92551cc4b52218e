// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text as Windows draws it, for the desktop's smoothing setting: the labels
// (static controls) and the painted texts look like the buttons' text beside
// them, two colours with smoothing off and smoothed edges with it on, and a
// word painted by the program has no gap between letters that the same word
// in a static control has not. Run by tests/wine/text_look.sh once for each
// setting, which it names in KVORNEL_EXPECT_SMOOTHING ("off" or "on").

#include "layer/suite.h"
#include "painted_text.h"

#include "ui/main_window.h"

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/win32/canvas_driver.h"
#include "platform/win32/native.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The words the program paints and shows in labels, where letters touch.
constexpr const char* Words[] = {"результат", "самоуверен", "шкале,", "Ваш результат"};
// A button's frame is this many layer pixels wide; inside it only its face
// and text are drawn.
constexpr int ButtonFrame = 4;

struct Snapshot {
    int Width = 0;
    int Height = 0;
    std::vector<COLORREF> Pixels;
    COLORREF At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

// The control's client area as it paints it, asked to paint into a picture.
Snapshot Print(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    Snapshot shot{client.right, client.bottom, {}};
    DWORD* bits = nullptr;
    const HBITMAP picture = CreatePixels(shot.Width, shot.Height, bits);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, picture);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                 PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    for (int i = 0; i < shot.Width * shot.Height; ++i)
        shot.Pixels.push_back(RGB(bits[i] >> 16 & 0xFF, bits[i] >> 8 & 0xFF, bits[i] & 0xFF));
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(picture);
    return shot;
}

// The text painted by the program on a white cell, in the window's font.
Snapshot Paint(const TForm& form, const String& text) {
    TBitmap picture;
    const auto [width, height] = PaintInWindowFont(form, picture, text);
    Snapshot shot{Scaled(width), Scaled(height), {}};
    const HDC dc = NativeCanvas(*picture.Canvas()).Dc;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x)
            shot.Pixels.push_back(GetPixel(dc, x, y));
    return shot;
}

// The colours in the box of the snapshot.
std::set<COLORREF> Colours(const Snapshot& shot, int inset = 0) {
    std::set<COLORREF> colours;
    for (int y = inset; y < shot.Height - inset; ++y)
        for (int x = inset; x < shot.Width - inset; ++x)
            colours.insert(shot.At(x, y));
    return colours;
}

// Smoothed text has colours between its own and its background's.
bool Smoothed(const std::set<COLORREF>& colours) {
    return colours.size() > 2;
}

// The columns between the first and the last with ink, that have none.
std::vector<int> EmptyColumns(const Snapshot& shot, COLORREF background) {
    std::vector<bool> ink(static_cast<std::size_t>(shot.Width), false);
    for (int x = 0; x < shot.Width; ++x)
        for (int y = 0; y < shot.Height; ++y)
            if (shot.At(x, y) != background)
                ink[static_cast<std::size_t>(x)] = true;
    int first = shot.Width;
    int last = -1;
    for (int x = 0; x < shot.Width; ++x)
        if (ink[static_cast<std::size_t>(x)]) {
            first = std::min(first, x);
            last = x;
        }
    std::vector<int> empty;
    for (int x = first; x < last; ++x)
        if (!ink[static_cast<std::size_t>(x)])
            empty.push_back(x - first);
    return empty;
}

String Join(const std::vector<int>& columns) {
    String joined;
    for (const int column : columns) {
        joined += ' ';
        joined += std::to_string(column);
    }
    return joined.empty() ? " none" : joined;
}

bool SmoothingExpected() {
    const char* expected = std::getenv("KVORNEL_EXPECT_SMOOTHING");
    return expected && std::strcmp(expected, "on") == 0;
}

TEST_CASE("the desktop's smoothing is the one asked for") {
    const char* expected = std::getenv("KVORNEL_EXPECT_SMOOTHING");
    if (!CHECK_SAYS(expected, "KVORNEL_EXPECT_SMOOTHING names no setting: nothing to check by"))
        return;
    BOOL smoothing = FALSE;
    SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
    CHECK_SAYS((smoothing != FALSE) == SmoothingExpected(),
               String("the desktop's font smoothing is ") + (smoothing ? "on" : "off"));
}

// Labels and painted texts look as the buttons' text does under the setting.
TEST_CASE("labels and painted texts look as the buttons' text does") {
    TForm1 form(nullptr);
    form.Show();
    const Snapshot button = Print(NativeWindow(*form.Button1));
    const bool buttonSmoothed = Smoothed(Colours(button, Scaled(ButtonFrame)));
    CHECK_SAYS(buttonSmoothed == SmoothingExpected(),
               String("the button's text is ") + (buttonSmoothed ? "smoothed" : "not smoothed"));
    int labelsSeen = 0;
    for (const TLabel* label : {form.Label1, form.Label2}) {
        if (label->Caption().empty() || !label->Visible())
            continue;
        ++labelsSeen;
        const bool smoothed = Smoothed(Colours(Print(NativeWindow(*label))));
        CHECK_SAYS(smoothed == buttonSmoothed, "the label \"" + label->Caption() + "\" is " +
                                                   (smoothed ? "smoothed" : "not smoothed") +
                                                   ", unlike the button");
    }
    CHECK_SAYS(labelsSeen > 0, "no label of the window shows a text to look at");
    for (const char* word : Words) {
        const bool smoothed = Smoothed(Colours(Paint(form, word)));
        CHECK_SAYS(smoothed == buttonSmoothed, String("the painted \"") + word + "\" is " +
                                                   (smoothed ? "smoothed" : "not smoothed") +
                                                   ", unlike the button");
    }
}

// The same word shown by a static control and painted by the program.
TEST_CASE("a painted word has no gap between letters that a static control has not") {
    TForm1 form(nullptr);
    auto* label = new TLabel(&form);
    label->SetBounds(0, 0, form.ClientWidth(), 40);
    form.Show();
    for (const char* word : Words) {
        label->SetCaption(word);
        const Snapshot shown = Print(NativeWindow(*label));
        const std::vector<int> labelGaps = EmptyColumns(shown, shown.At(0, 0));
        const std::vector<int> paintedGaps = EmptyColumns(Paint(form, word), RGB(255, 255, 255));
        CHECK_SAYS(paintedGaps == labelGaps, String("\"") + word + "\": empty columns" +
                                                 Join(paintedGaps) + " painted," + Join(labelGaps) +
                                                 " in a static control");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!Application->Initialize())
        return 1;
    return RunSuite(argc, argv);
}
