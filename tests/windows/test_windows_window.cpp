// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 window as Windows measures and reports it: every text fits its
// box in the window's own font, the locale asked for is the one in effect,
// and a failure in a handler shows the error box while the program goes on.

#include "layer/suite.h"
#include "painted_text.h"
#include "support/whole_test.h"
#include "support/written_tables.h"

#include "app/run_application.h"
#include "questionnaire/question_flow.h"
#include "questionnaire/test_content.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/label.h"
#include "platform/layer_texts.h"
#include "platform/radio_button.h"
#include "platform/win32/canvas_driver.h"
#include "platform/win32/native.h"

// The layer's name, not the API's narrow or wide variant.
#undef TextOut

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

// What every text with a box of a fixed size keeps free at its end, in the
// window's pixels at 96 dots per inch: a face may draw a pixel wider than it
// measures.
constexpr int TextMargin = 2;

// Width and height of the text as the window's controls draw it.
SIZE Needed(HWND control, const String& text, int width, UINT format) {
    const std::wstring wide = Wide(text);
    const HDC dc = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT box = {0, 0, width, 0};
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | format);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return {Unscaled(box.right), Unscaled(box.bottom)};
}

// One past the rightmost and lowest pixels of ink in a picture.
SIZE InkExtent(const DWORD* bits, int width, int height, DWORD background) {
    SIZE ink = {0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (bits[y * width + x] != background) {
                ink.cx = std::max<LONG>(ink.cx, x + 1);
                ink.cy = std::max<LONG>(ink.cy, y + 1);
            }
    return ink;
}

// The ink of the text as the label draws it, in a box of its width and three
// times its height, so that a line that would not fit is drawn too.
SIZE ShownInk(HWND label, const String& text, int width, int height) {
    RECT given;
    GetWindowRect(label, &given);
    SetWindowTextW(label, Wide(text).c_str());
    SetWindowPos(label, nullptr, 0, 0, width, 3 * height, SWP_NOMOVE | SWP_NOZORDER);
    DWORD* bits = nullptr;
    const HBITMAP picture = CreatePixels(width, 3 * height, bits);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, picture);
    SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    const SIZE ink = InkExtent(bits, width, 3 * height, bits[0]);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(picture);
    SetWindowPos(label, nullptr, 0, 0, given.right - given.left, given.bottom - given.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    return ink;
}

// Where the ink would end without the box's clipping: the label's own
// drawing call, DrawTextW with the formats of its style, let run past the
// box's right edge.
LONG UnclippedInkRight(HWND label, const String& text, int width, int height) {
    const LONG_PTR style = GetWindowLongPtrW(label, GWL_STYLE);
    const LONG_PTR type = style & SS_TYPEMASK;
    const UINT format = (type == SS_RIGHT    ? DT_RIGHT | DT_WORDBREAK
                         : type == SS_CENTER ? DT_CENTER | DT_WORDBREAK
                         : type == SS_LEFT   ? DT_LEFT | DT_WORDBREAK
                                             : DT_LEFT | DT_SINGLELINE) |
                        DT_EXPANDTABS | DT_NOCLIP | (style & SS_NOPREFIX ? DT_NOPREFIX : 0);
    constexpr int Margin = 16;
    DWORD* bits = nullptr;
    const HBITMAP picture = CreatePixels(width + Margin, 3 * height, bits);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previousPicture = SelectObject(dc, picture);
    const HGDIOBJ previousFont =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT whole = {0, 0, width + Margin, 3 * height};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    const std::wstring wide = Wide(text);
    RECT box = {0, 0, width, 3 * height};
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, format);
    GdiFlush();
    const LONG right = InkExtent(bits, width + Margin, 3 * height, bits[0]).cx;
    SelectObject(dc, previousFont);
    SelectObject(dc, previousPicture);
    DeleteDC(dc);
    DeleteObject(picture);
    return right;
}

// The display scales the labels are checked at: all four, or those the
// environment's KVORNEL_TEST_DPIS lists, for a face Wine draws unlike its
// measure at the others (tests/wine/font_faces.sh).
std::vector<int> ScalesToCheck() {
    const char* listed = std::getenv("KVORNEL_TEST_DPIS");
    if (!listed || !*listed)
        return {96, 120, 144, 192};
    std::vector<int> dpis;
    for (const char* at = listed; *at;) {
        char* end = nullptr;
        const long dpi = std::strtol(at, &end, 10);
        if (end == at)
            throw std::invalid_argument(std::string("KVORNEL_TEST_DPIS: ") + listed);
        dpis.push_back(static_cast<int>(dpi));
        at = end;
    }
    return dpis;
}

// Every line of the text is drawn inside the label's box, and no letter
// would reach into the margin at its right edge.
void CheckWrappedText(const TControl& control, int boxWidth, int boxHeight, const String& name,
                      const String& text) {
    const HWND label = NativeWindow(control);
    const int width = Scaled(boxWidth);
    const int height = Scaled(boxHeight);
    const SIZE ink = ShownInk(label, text, width, height);
    const LONG unclipped = UnclippedInkRight(label, text, width, height);
    CHECK_SAYS(ink.cx > 0 && ink.cy <= height && unclipped <= width - Scaled(TextMargin),
               name + " inks " + std::to_string(unclipped) + "x" + std::to_string(ink.cy) +
                   " screen pixels of " + std::to_string(width) + "x" + std::to_string(height) +
                   ", " + std::to_string(Scaled(TextMargin)) + " kept free, for \"" + text + "\"");
}

// The columns from the first to one past the last that have ink.
std::pair<LONG, LONG> InkColumns(const DWORD* bits, int width, int height) {
    LONG first = width;
    LONG end = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (bits[y * width + x] != bits[0]) {
                first = std::min<LONG>(first, x);
                end = std::max<LONG>(end, x + 1);
            }
    return {first, end};
}

// How wide the ink of the label is as it stands, at its own size.
LONG InkWidthAsShown(HWND label) {
    RECT client;
    GetClientRect(label, &client);
    DWORD* bits = nullptr;
    const HBITMAP picture = CreatePixels(client.right, client.bottom, bits);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, picture);
    SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    const auto [first, end] = InkColumns(bits, client.right, client.bottom);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(picture);
    return end > first ? end - first : 0;
}

// How wide the ink of the text is on one line, in the label's font, nothing
// cut.
LONG InkWidthOnOneLine(HWND label, const String& text) {
    const std::wstring wide = Wide(text);
    const int width = Scaled(400);
    const int height = Scaled(40);
    DWORD* bits = nullptr;
    const HBITMAP picture = CreatePixels(width, height, bits);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previousPicture = SelectObject(dc, picture);
    const HGDIOBJ previousFont =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT whole = {0, 0, width, height};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    RECT box = {Scaled(8), 0, width, height};
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
              DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    GdiFlush();
    const auto [first, end] = InkColumns(bits, width, height);
    SelectObject(dc, previousFont);
    SelectObject(dc, previousPicture);
    DeleteDC(dc);
    DeleteObject(picture);
    return end > first ? end - first : 0;
}

// The count shows in full as the label stands, every letter and digit, and
// keeps the margin in the hint's box.
void CheckCountShownInFull(const TLabel& label, const String& name) {
    const HWND window = NativeWindow(label);
    const LONG shown = InkWidthAsShown(window);
    const LONG whole = InkWidthOnOneLine(window, label.Caption());
    const SIZE needed = Needed(window, label.Caption(), 0, DT_SINGLELINE);
    CHECK_SAYS(shown == whole && whole > 0 &&
                   needed.cx <= MainWindowControlLayout.Label2.Width - TextMargin,
               name + " shows " + std::to_string(shown) + " of the " + std::to_string(whole) +
                   " screen pixels of ink of \"" + label.Caption() + "\", which measures " +
                   std::to_string(needed.cx));
}

// Where the text's last letter ends when the layer draws it in the window's
// font: one past its rightmost pixel of ink, counted from the text's left.
int InkEnd(const TForm& form, const String& text) {
    TBitmap picture;
    const auto [width, height] = PaintInWindowFont(form, picture, text);
    const TCanvas& canvas = *picture.Canvas();
    // Below the text the picture keeps its untouched colour.
    const TColor untouched = canvas.Pixel(0, height + 1);
    int end = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width + 10 && x < form.ClientWidth(); ++x)
            if (const TColor pixel = canvas.Pixel(x, y); pixel != clWhite && pixel != untouched)
                end = std::max(end, x + 1);
    return end;
}

void MoveToMonitorOf(HWND window, int dpi, int clientWidth, int clientHeight);

// The labels' texts, each statement and count as the test shows them and
// aligned as shown, at the display scales Windows offers most.
TEST_CASE("every label's text fits its box, as the label draws it, at every scale") {
    const int startDpi = ScreenDpi();
    for (const int dpi : ScalesToCheck()) {
        TForm1 form(nullptr);
        MoveToMonitorOf(NativeWindow(form), dpi, form.ClientWidth(), form.ClientHeight());
        const String at = std::to_string(dpi) + " dpi: ";
        const ControlLayout& statement = MainWindowControlLayout.Label1;
        const ControlLayout& hint = MainWindowControlLayout.Label2;
        const auto checkStatement = [&form, &at, &statement] {
            CheckWrappedText(*form.Label1, statement.Width, statement.Height, at + "Label1",
                             form.Label1->Caption());
        };
        checkStatement();
        // The hint may grow down to the window's bottom edge.
        CheckWrappedText(*form.Label2, hint.Width, form.ClientHeight() - hint.Top, at + "Label2",
                         form.Label2->Caption());
        QuestionNo = 0;
        Score = 0;
        form.Button1Click(nullptr);
        for (int questionNo = 1; questionNo <= QuestionCount; ++questionNo) {
            checkStatement();
            CheckCountShownInFull(*form.Label2, at + "the count at statement " +
                                                    std::to_string(questionNo));
            form.RadioButton3->SetChecked(true);
            if (questionNo < QuestionCount)
                form.Button1Click(nullptr);
        }
        QuestionNo = 0;
        Score = 0;
        MoveToMonitorOf(NativeWindow(form), startDpi, form.ClientWidth(), form.ClientHeight());
    }
}

TEST_CASE("the options' and the button's captions fit their boxes") {
    TForm1 form(nullptr);
    // An option's caption stands to the right of its circle.
    const int circle = Unscaled(GetSystemMetrics(SM_CXMENUCHECK)) + 4;
    const MainWindowControls& controls = MainWindowControlLayout;
    const std::pair<TRadioButton*, const ControlLayout&> options[] = {
        {form.RadioButton1, controls.RadioButton1},
        {form.RadioButton2, controls.RadioButton2},
        {form.RadioButton3, controls.RadioButton3},
        {form.RadioButton4, controls.RadioButton4},
        {form.RadioButton5, controls.RadioButton5}};
    for (const auto& [option, layout] : options) {
        const SIZE needed = Needed(NativeWindow(*option), option->Caption(), 0, DT_SINGLELINE);
        CHECK_SAYS(needed.cx + circle <= layout.Width - TextMargin && needed.cy <= layout.Height,
                   option->Caption() + " needs " + std::to_string(needed.cx + circle) + " of " +
                       std::to_string(layout.Width) + ", " + std::to_string(TextMargin) +
                       " kept free");
    }
    for (const String caption : {"Начать", "Дальше"}) {
        const SIZE needed = Needed(NativeWindow(*form.Button1), caption, 0, DT_SINGLELINE);
        CHECK(needed.cx < MainWindowControlLayout.Button1.Width - 8);
    }
}

TEST_CASE("the painted texts stay inside the window") {
    TForm1 form(nullptr);
    const TCanvas& canvas = *form.Canvas();
    // The captions' letters end the margin before the window's edge, as
    // they measure and as they are drawn.
    const std::pair<int, const char*> captions[] = {
        {220, "Ваш результат"}, {198, "на шкале,"}, {158, "чем выше, тем вы увереннее."}};
    const int room = form.ClientWidth() - TextMargin;
    for (const auto& [x, text] : captions)
        CHECK_SAYS(x + InkEnd(form, text) <= room && x + canvas.TextWidth(text) <= room,
                   String(text) + " ends at " + std::to_string(x + InkEnd(form, text)) +
                       ", measured " + std::to_string(canvas.TextWidth(text)) + " wide");
    // The legend's coloured cells, from column 20, end the margin before the
    // band's first column on their rows (its inner edge, a circle of radius
    // 198 about (46, 1), at the cell's row farthest from the centre).
    const std::pair<const char*, int> rows[] = {
        {" 97-120: слишком самоуверен ", 242},
        {" 73-96: уверен в себе", 238},
        {" 49-72: среднее значение уверенности ", 231},
        {" 25-48: скорее не уверен, чем уверен ", 223},
        {" 0-24: очень неуверен в себе ", 211}};
    for (const auto& [row, band] : rows)
        CHECK_SAYS(20 + canvas.TextWidth(row) <= band - TextMargin,
                   String(row) + " ends at " + std::to_string(20 + canvas.TextWidth(row)) +
                       ", the band begins at " + std::to_string(band));
}

// The window's client area as it is on the screen, row by row.
std::vector<COLORREF> ClientPixels(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    DWORD* bits = nullptr;
    const HBITMAP picture = CreatePixels(client.right, client.bottom, bits);
    const HDC screen = GetDC(window);
    const HDC copy = CreateCompatibleDC(screen);
    const HGDIOBJ previous = SelectObject(copy, picture);
    BitBlt(copy, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    GdiFlush();
    std::vector<COLORREF> pixels(bits, bits + client.right * client.bottom);
    SelectObject(copy, previous);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    DeleteObject(picture);
    return pixels;
}

// Tells the window it is now on a monitor of the resolution, with the place
// Windows would suggest: its client area scaled, where it stands.
void MoveToMonitorOf(HWND window, int dpi, int clientWidth, int clientHeight) {
    RECT place;
    GetWindowRect(window, &place);
    RECT frame = {0, 0, MulDiv(clientWidth, dpi, USER_DEFAULT_SCREEN_DPI),
                  MulDiv(clientHeight, dpi, USER_DEFAULT_SCREEN_DPI)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    RECT suggested = {place.left, place.top, place.left + frame.right - frame.left,
                      place.top + frame.bottom - frame.top};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    UpdateWindow(window);
    Application->ProcessMessages();
}

TEST_CASE("the result is laid out again for a monitor of another resolution") {
    TForm1 form(nullptr);
    AnswerEveryStatement(form, &TForm1::RadioButton3);
    form.Show();
    const HWND window = NativeWindow(form);
    UpdateWindow(window);
    Application->ProcessMessages();
    const int startDpi = ScreenDpi();
    const int width = form.ClientWidth();
    const int height = form.ClientHeight();
    const std::vector<COLORREF> atStart = ClientPixels(window);
    // Every answer 3: the disc at 60 points.
    const TRect disc = DiscBox(60);
    for (const int dpi : {startDpi * 3 / 2, startDpi}) {
        MoveToMonitorOf(window, dpi, width, height);
        RECT client;
        GetClientRect(window, &client);
        const String at = std::to_string(dpi) + " dpi: ";
        CHECK_SAYS(client.right == MulDiv(width, dpi, USER_DEFAULT_SCREEN_DPI) &&
                       client.bottom == MulDiv(height, dpi, USER_DEFAULT_SCREEN_DPI),
                   at + "the client area is " + std::to_string(client.right) + "x" +
                       std::to_string(client.bottom));
        CHECK_SAYS(form.ClientWidth() == width && form.ClientHeight() == height,
                   at + "the window's own size changed");
        // The disc's outline on its box's left edge, scaled, and nothing of it
        // a pixel further left.
        const HDC screen = GetDC(window);
        const int left = MulDiv(disc.Left, dpi, USER_DEFAULT_SCREEN_DPI);
        const int middle = MulDiv((disc.Top + disc.Bottom) / 2, dpi, USER_DEFAULT_SCREEN_DPI);
        const COLORREF edge = GetPixel(screen, left, middle);
        const COLORREF outside = GetPixel(screen, left - 1, middle);
        ReleaseDC(window, screen);
        CHECK_SAYS(edge == RGB(0, 0, 0) && outside != RGB(0, 0, 0),
                   at + "the disc's left edge is not at column " + std::to_string(left));
    }
    CHECK_SAYS(ClientPixels(window) == atStart,
               "back at " + std::to_string(startDpi) + " dpi, the window differs from its start");
    Form1 = nullptr;
}

TEST_CASE("the locale is the one asked for") {
    // Set by the test runs under a Cyrillic and a Western locale.
    const char* expected = std::getenv("KVORNEL_EXPECT_CODE_PAGE");
    if (!CHECK_SAYS(expected && std::atoi(expected) > 0,
                    "KVORNEL_EXPECT_CODE_PAGE names no code page: nothing to check the locale by"))
        return;
    CHECK_SAYS(GetACP() == static_cast<UINT>(std::atoi(expected)),
               "the ANSI code page is " + std::to_string(GetACP()) + ", not " + expected);
}

// Closes the first error box that opens within ten seconds and keeps its text.
class ErrorBoxWatcher {
public:
    ErrorBoxWatcher()
        : thread_([this] {
              for (int tries = 0; tries < 1000 && !stop_; ++tries) {
                  if (const HWND box = FindWindowW(L"#32770", L"Кворнел")) {
                      wchar_t text[256] = {};
                      GetDlgItemTextW(box, 0xFFFF, text, 256);
                      text_ = Narrow(text, lstrlenW(text));
                      done_ = true;
                      PostMessageW(box, WM_COMMAND, IDOK, 0);
                      return;
                  }
                  Sleep(10);
              }
              done_ = true;
          }) {}
    ~ErrorBoxWatcher() {
        stop_ = true;
        thread_.join();
    }
    ErrorBoxWatcher(const ErrorBoxWatcher&) = delete;
    ErrorBoxWatcher& operator=(const ErrorBoxWatcher&) = delete;

    bool Done() const { return done_; }
    // What the box said; empty while none was seen.
    String Text() const { return done_ ? text_ : String(); }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<bool> done_ = false;
    String text_;
    std::thread thread_;
};

TEST_CASE("a failing click handler shows the error box, twice") {
    Application->SetTitle("Кворнел");
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetBounds(10, 10, 100, 25);
    int presses = 0;
    button->OnClick = [&presses](TObject*) {
        ++presses;
        throw Exception("Проверка: ошибка в обработчике");
    };
    form.Show();
    for (int round = 1; round <= 2; ++round) {
        ErrorBoxWatcher watcher;
        // BM_CLICK returns once the handler and its error box are done.
        SendMessageW(NativeWindow(*button), BM_CLICK, 0, 0);
        CHECK_SAYS(watcher.Text() == "Проверка: ошибка в обработчике",
                   "round " + std::to_string(round) + ": no error box with the message");
    }
    CHECK(presses == 2 && IsWindow(NativeWindow(form)));
}

TEST_CASE("a failing paint handler shows the error box afterwards") {
    Application->SetTitle("Кворнел");
    TForm form(nullptr);
    form.OnPaint = [](TObject*) { throw Exception("Проверка: ошибка при рисовании"); };
    form.Show();
    ErrorBoxWatcher watcher;
    form.Repaint();
    // The box waits in the queue until the paint has ended.
    MSG message;
    for (int tries = 0; tries < 1000 && !watcher.Done(); ++tries) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    }
    CHECK_SAYS(watcher.Text() == "Проверка: ошибка при рисовании", "no error box after the paint");
    CHECK(IsWindow(NativeWindow(form)));
}

BOOL CALLBACK CountErrorBox(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    wchar_t title[16] = {};
    GetClassNameW(window, className, 16);
    GetWindowTextW(window, title, 16);
    if (IsWindowVisible(window) && lstrcmpW(className, L"#32770") == 0 &&
        lstrcmpW(title, L"Кворнел") == 0)
        ++*reinterpret_cast<int*>(found);
    return TRUE;
}

// The error boxes of the program open at this moment.
int OpenErrorBoxes() {
    int count = 0;
    EnumWindows(CountErrorBox, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_CASE("a paint handler that keeps failing shows one error box at a time") {
    Application->SetTitle("Кворнел");
    TForm form(nullptr);
    std::atomic<bool> failing = true;
    form.OnPaint = [&failing](TObject*) {
        if (failing)
            throw Exception("Проверка: ошибка при каждом рисовании");
    };
    form.Show();
    std::atomic<int> mostBoxes = 0;
    std::atomic<bool> watched = false;
    // While the first box is open, the window is painted again and again behind it.
    std::thread watcher([&] {
        for (int tries = 0; tries < 1000 && OpenErrorBoxes() == 0; ++tries)
            Sleep(10);
        for (int repaint = 0; repaint < 5; ++repaint) {
            RedrawWindow(NativeWindow(form), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
            Sleep(100);
            mostBoxes = std::max(mostBoxes.load(), OpenErrorBoxes());
        }
        failing = false;
        for (int tries = 0; tries < 100; ++tries) {
            const HWND box = FindWindowW(L"#32770", L"Кворнел");
            if (!box)
                break;
            SendMessageW(box, WM_COMMAND, IDOK, 0);
            Sleep(10);
        }
        watched = true;
    });
    form.Repaint();
    MSG message;
    for (int tries = 0; tries < 1000 && !watched; ++tries) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    }
    watcher.join();
    CHECK_SAYS(mostBoxes == 1, std::to_string(mostBoxes.load()) +
                                   " error boxes were open at once while the paint kept failing");
}

// A window that cannot be made, as when the desktop refuses one.
template <class Failure> class UnmakeableForm : public TForm {
public:
    explicit UnmakeableForm(TComponent* owner) : TForm(owner) {
        throw Failure("Проверка: окно не создано");
    }
};

template <class Failure> void CheckStartUpFailure(const char* kind) {
    UnmakeableForm<Failure>* form = nullptr;
    ErrorBoxWatcher watcher;
    const int exitCode = RunApplication("Кворнел", form);
    CHECK_SAYS(exitCode == 1, String(kind) + ": exit code " + std::to_string(exitCode));
    CHECK_SAYS(watcher.Text() == "Проверка: окно не создано",
               String(kind) + ": the error box said \"" + watcher.Text() + "\"");
}

TEST_CASE("a failure at start-up shows the error box and ends with code 1") {
    CheckStartUpFailure<Exception>("the layer's failure");
    CheckStartUpFailure<std::runtime_error>("another failure");
}

// Refuses, on this thread, the creation of the first window the test picks,
// as Windows documents for a CBT hook that answers HCBT_CREATEWND with a
// non-zero value: CreateWindowEx then fails. Windows created after it, the
// error box's among them, are made as usual.
class CreationRefused {
public:
    using Picks = bool (*)(const wchar_t* className, const CREATESTRUCTW& creation);

    explicit CreationRefused(Picks picks)
        : hook_(SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId())) {
        picks_ = picks;
        refused_ = false;
    }
    ~CreationRefused() {
        UnhookWindowsHookEx(hook_);
        picks_ = nullptr;
    }
    CreationRefused(const CreationRefused&) = delete;
    CreationRefused& operator=(const CreationRefused&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    static bool Refused() { return refused_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND && picks_ && !refused_) {
            wchar_t className[64] = {};
            GetClassNameW(reinterpret_cast<HWND>(wParam), className, 64);
            if (picks_(className, *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs)) {
                refused_ = true;
                return 1;
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline Picks picks_ = nullptr;
    static inline bool refused_ = false;
    HHOOK hook_;
};

bool IsChildOfClass(const wchar_t* className, const CREATESTRUCTW& creation,
                    const wchar_t* wanted) {
    return (creation.style & WS_CHILD) && lstrcmpiW(className, wanted) == 0;
}

BOOL CALLBACK CountShown(HWND window, LPARAM count) {
    if (IsWindowVisible(window))
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int ShownWindowsOfThisThread() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountShown, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_CASE("a window or control that Windows does not make stops the start, saying so") {
    struct Case {
        const char* What;
        CreationRefused::Picks Picks;
        String Said;
    };
    const Case cases[] = {
        {"the window",
         [](const wchar_t* className, const CREATESTRUCTW& creation) {
             // The window has a title bar; the error box is a dialog of its own.
             return (creation.style & WS_CAPTION) == WS_CAPTION && !(creation.style & WS_CHILD) &&
                    lstrcmpW(className, L"#32770") != 0;
         },
         LayerText::WindowNotCreated()},
        {"a label",
         [](const wchar_t* className, const CREATESTRUCTW& creation) {
             return IsChildOfClass(className, creation, L"Static");
         },
         LayerText::ControlNotCreated()},
        {"an option or the button",
         [](const wchar_t* className, const CREATESTRUCTW& creation) {
             return IsChildOfClass(className, creation, L"Button");
         },
         LayerText::ControlNotCreated()},
        {"the progress bar",
         [](const wchar_t* className, const CREATESTRUCTW& creation) {
             return IsChildOfClass(className, creation, PROGRESS_CLASSW);
         },
         LayerText::ControlNotCreated()},
    };
    for (const Case& refused : cases) {
        TForm1* form = nullptr;
        ErrorBoxWatcher watcher;
        int exitCode = 0;
        {
            CreationRefused creation(refused.Picks);
            if (!CHECK_SAYS(creation.Hooked(), String(refused.What) + ": no hook to refuse it"))
                continue;
            exitCode = RunApplication("Кворнел", form);
            CHECK_SAYS(CreationRefused::Refused(),
                       String(refused.What) + ": its creation was never asked for");
        }
        CHECK_SAYS(watcher.Text() == refused.Said, String(refused.What) +
                                                       " not made: the error box said \"" +
                                                       watcher.Text() + "\"");
        const int shown = ShownWindowsOfThisThread();
        CHECK_SAYS(exitCode == 1 && shown == 0,
                   String(refused.What) + " not made: exit code " + std::to_string(exitCode) +
                       ", " + std::to_string(shown) + " windows left on the screen");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!Application->Initialize())
        return 1;
    return RunSuite(argc, argv);
}
