// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as every backend of the window layer must take it (the mouse
// on the options is in test_layer_clicks.cpp, built into this suite): the arrows,
// Home and End move among a window's options in their order on the screen and
// choose where they come to, whatever the tab order; and a character typed
// reaches the window whole, so that no letter is ever taken for a digit.

#include "layer/key_input.h"
#include "layer/suite.h"

#include "platform/application.h"
#include "platform/application_driver.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/form_driver.h"
#include "platform/radio_button.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Any window with room for the controls below will do; the program's own
// size is no matter here.
constexpr int WindowWidth = 300;
constexpr int WindowHeight = 220;

constexpr int OptionCount = 5;
constexpr int OptionTop = 80;
constexpr int OptionStep = 16;

// Five options one above the other, Tab reaching the bottom one first, as the
// questionnaire has them, and a button after them.
struct OptionWindow {
    OptionWindow() {
        form.SetClientSize(WindowWidth, WindowHeight);
        for (int place = 0; place < OptionCount; ++place) {
            auto* option = new TRadioButton(&form);
            option->SetCaption("Вариант " + std::to_string(place + 1));
            option->SetBounds(24, OptionTop + place * OptionStep, 180, 17);
            option->SetTabOrder(OptionCount - 1 - place);
            options[static_cast<std::size_t>(place)] = option;
        }
        button = new TButton(&form);
        button->SetCaption("Дальше");
        button->SetBounds(8, 168, 281, 25);
        button->SetTabOrder(OptionCount);
        ActivateForKeys(form);
    }

    // The place on the screen, from the top, of the focused option; -1 if none.
    int FocusedPlace() const {
        for (int place = 0; place < OptionCount; ++place)
            if (form.ActiveControl() == options[static_cast<std::size_t>(place)])
                return place;
        return -1;
    }
    // The places of the checked options, from the top.
    std::vector<int> CheckedPlaces() const {
        std::vector<int> checked;
        for (int place = 0; place < OptionCount; ++place)
            if (options[static_cast<std::size_t>(place)]->Checked())
                checked.push_back(place);
        return checked;
    }

    TForm form{nullptr};
    std::array<TRadioButton*, OptionCount> options{};
    TButton* button = nullptr;
};

std::string KeyName(TVirtualKey key) {
    switch (key) {
    case vkUp:
        return "Up";
    case vkDown:
        return "Down";
    case vkLeft:
        return "Left";
    case vkRight:
        return "Right";
    case vkHome:
        return "Home";
    case vkEnd:
        return "End";
    case vkReturn:
        return "Enter";
    case vkSpace:
        return "Space";
    default:
        return std::to_string(key);
    }
}

TEST_CASE("arrows, Home and End move among options in screen order and choose") {
    struct Case {
        int from;
        bool fromChecked;
        TVirtualKey key;
        int to;
    };
    // Places from the top: 0 is the top option, 4 the bottom one.
    const Case cases[] = {
        {0, false, vkDown, 1},  {0, true, vkDown, 1}, {1, true, vkUp, 0},   {2, false, vkRight, 3},
        {2, true, vkLeft, 1},   {0, false, vkUp, 4},  {4, true, vkDown, 0}, {0, false, vkLeft, 4},
        {4, false, vkRight, 0}, {3, true, vkHome, 0}, {1, false, vkEnd, 4}, {0, false, vkHome, 0},
        {4, false, vkEnd, 4},
    };
    for (const Case& c : cases) {
        OptionWindow window;
        TRadioButton* start = window.options[static_cast<std::size_t>(c.from)];
        if (c.fromChecked)
            start->SetChecked(true);
        start->SetFocus();
        int clicks = 0;
        for (TRadioButton* option : window.options)
            option->OnClick = [&clicks](TObject*) { ++clicks; };
        PressKey(window.form, c.key);
        const std::string what = KeyName(c.key) + " from place " + std::to_string(c.from) +
                                 (c.fromChecked ? " (checked)" : "");
        CHECK_SAYS(window.FocusedPlace() == c.to, what + " focused place " +
                                                      std::to_string(window.FocusedPlace()) +
                                                      ", not " + std::to_string(c.to));
        const std::vector<int> checked = window.CheckedPlaces();
        CHECK_SAYS(checked.size() == 1 && checked.front() == c.to,
                   what + " did not choose place " + std::to_string(c.to) + " alone");
        const int wantClicks = c.fromChecked && c.from == c.to ? 0 : 1;
        CHECK_SAYS(clicks == wantClicks, what + " made " + std::to_string(clicks) + " clicks");
    }
}

TEST_CASE("the arrows pass over a disabled option") {
    OptionWindow window;
    window.options[1]->SetEnabled(false);
    window.options[0]->SetFocus();
    PressKey(window.form, vkDown);
    CHECK_SAYS(window.FocusedPlace() == 2, "Down over a disabled option went to place " +
                                               std::to_string(window.FocusedPlace()));
    PressKey(window.form, vkUp);
    CHECK_SAYS(window.FocusedPlace() == 0,
               "Up over a disabled option went to place " + std::to_string(window.FocusedPlace()));
}

// Disabling the focused control leaves the focus with the window, where the
// program places it next; no other control takes it on its own.
TEST_CASE("disabling the focused control passes the focus to no control") {
    OptionWindow window;
    window.button->SetFocus();
    CHECK(window.form.ActiveControl() == window.button);
    window.button->SetEnabled(false);
    CHECK_SAYS(window.form.ActiveControl() == nullptr,
               "the disabled button passed the focus to option place " +
                   std::to_string(window.FocusedPlace()));
    window.options[4]->SetFocus();
    CHECK(window.FocusedPlace() == 4);
}

// Hiding the focused control leaves the focus with the window too, alike on
// every platform, whatever the platform would do on its own.
TEST_CASE("hiding the focused control passes the focus to no control") {
    const char* const hidden[] = {"the button", "an option"};
    for (const char* what : hidden) {
        OptionWindow window;
        TControl* control = what == hidden[0] ? static_cast<TControl*>(window.button)
                                              : static_cast<TControl*>(window.options[2]);
        control->SetFocus();
        CHECK(window.form.ActiveControl() == control);
        control->SetVisible(false);
        CHECK_SAYS(window.form.ActiveControl() == nullptr,
                   std::string("hiding ") + what + " passed the focus to another control");
        window.options[4]->SetFocus();
        CHECK_SAYS(window.FocusedPlace() == 4,
                   std::string("after hiding ") + what + " the program could not place the focus");
    }
}

// Tab leaves the options for the next stop; coming back into them it lands
// on the checked one. On a page, Tab past the last stop goes on to the browser.
TEST_CASE("Tab never moves within the options") {
    OptionWindow window;
    const bool leavesAtEnds = window.form.Driver().TabLeavesAtEnds();
    window.options[2]->SetChecked(true);
    window.options[4]->SetFocus();
    PressKey(window.form, vkTab);
    CHECK_SAYS(window.form.ActiveControl() == window.button,
               "Tab from the bottom option went to option place " +
                   std::to_string(window.FocusedPlace()) + ", not the button");
    PressKey(window.form, vkTab);
    if (leavesAtEnds)
        CHECK_SAYS(window.form.ActiveControl() == nullptr,
                   "Tab from the last stop stayed in the window");
    else
        CHECK_SAYS(window.FocusedPlace() == 2, "Tab back into the options went to place " +
                                                   std::to_string(window.FocusedPlace()) +
                                                   ", not the checked place 2");

    // With nothing else to go to, Tab never moves to another option.
    OptionWindow alone;
    alone.button->SetVisible(false);
    alone.options[1]->SetFocus();
    PressKey(alone.form, vkTab);
    CHECK_SAYS(alone.FocusedPlace() == (leavesAtEnds ? -1 : 1),
               "Tab with only options went to place " + std::to_string(alone.FocusedPlace()));
}

// A Space within the desktop's double-click time after the program moved the
// focus to an option is the second press of the key that moved it there; a
// Space after that chooses the option.
TEST_CASE("a Space just after the program focused an option is ignored") {
    OptionWindow window;
    int clicks = 0;
    for (TRadioButton* option : window.options)
        option->OnClick = [&clicks](TObject*) { ++clicks; };
    TRadioButton* option = window.options[3];
    const auto focusedAt = std::chrono::steady_clock::now();
    option->SetFocus();
    PressKey(window.form, vkSpace);
    const auto pressedAfter = std::chrono::steady_clock::now() - focusedAt;
    const auto doubleClick =
        std::chrono::milliseconds(Application->Driver().DoubleClickMilliseconds());
    if (pressedAfter < doubleClick)
        CHECK_SAYS(!option->Checked() && clicks == 0,
                   "a Space right after the program's focus chose the option");
    else
        CHECK_SAYS(false, "the machine took longer than the double-click time to press a key");

    const auto waitUntil = std::chrono::steady_clock::now() + doubleClick + std::chrono::seconds(5);
    while (option->FocusedByProgramJustNow() && std::chrono::steady_clock::now() < waitUntil)
        Application->ProcessMessages();
    CHECK_SAYS(std::chrono::steady_clock::now() - focusedAt >= doubleClick,
               "the program's focus stopped counting before the double-click time");
    PressKey(window.form, vkSpace);
    CHECK_SAYS(option->Checked() && clicks == 1,
               "a Space after the double-click time did not choose the option");
}

// Tab goes by the tab order, not the order the controls were made in, and
// never to a control left out of it or gone from the window. Past the last
// stop a desktop window goes round to the first; a page must not keep the
// keyboard, so there the window leaves Tab to the browser, which takes the
// focus on past the window (a key sent by a script moves no focus itself).
TEST_CASE("Tab follows the tab order") {
    TForm form(nullptr);
    form.SetClientSize(WindowWidth, WindowHeight);
    const auto makeButton = [&form](const char* caption, int top, int tabOrder) {
        auto* button = new TButton(&form);
        button->SetCaption(caption);
        button->SetBounds(8, top, 120, 25);
        button->SetTabOrder(tabOrder);
        return button;
    };
    TButton* third = makeButton("3", 8, 2);
    TButton* first = makeButton("1", 40, 0);
    TButton* leftOut = makeButton("-", 72, -1);
    TButton* second = makeButton("2", 104, 1);
    TButton* gone = makeButton("x", 136, 3);
    delete gone;
    ActivateForKeys(form);
    first->SetFocus();
    const bool leavesAtEnds = form.Driver().TabLeavesAtEnds();
    std::vector<TButton*> expected = {second, third};
    if (!leavesAtEnds)
        expected.insert(expected.end(), {first, second});
    for (TButton* next : expected) {
        PressKey(form, vkTab);
        const auto* focused = dynamic_cast<const TButton*>(form.ActiveControl());
        CHECK_SAYS(focused == next, "Tab went to \"" +
                                        (focused ? focused->Caption() : std::string("none")) +
                                        "\", not \"" + next->Caption() + "\"");
    }
    CHECK(form.ActiveControl() != leftOut);
    if (!leavesAtEnds)
        return;
    CHECK_SAYS(!form.TakeKeyDown(vkTab, false), "Tab from the last stop was kept in the window");
    CHECK_SAYS(form.ActiveControl() == third, "Tab from the last stop moved within the window");
    first->SetFocus();
    CHECK_SAYS(!form.TakeKeyDown(vkTab, true),
               "Shift+Tab from the first stop was kept in the window");
    CHECK_SAYS(form.ActiveControl() == first, "Shift+Tab from the first stop moved within it");
}

// What a key does on the focused control, alike on every platform: Enter
// and Space press a button, Space chooses an option, and neither types a
// character for the window; a digit does. The option has the focus from
// Shift+Tab, not from the program, so that Space is no quick second press.
TEST_CASE("keys on the focused control press it and type nothing, but digits") {
    struct Case {
        bool onButton;
        TVirtualKey key;
        int clicks;
        const char32_t* typed;
    };
    const Case cases[] = {
        {true, vkReturn, 1, U""}, {true, vkSpace, 1, U""},  {true, '1', 0, U"1"},
        {false, vkSpace, 1, U""}, {false, '2', 0, U"2"},
    };
    for (const Case& c : cases) {
        OptionWindow window;
        int clicks = 0;
        window.button->OnClick = [&clicks](TObject*) { ++clicks; };
        for (TRadioButton* option : window.options)
            option->OnClick = [&clicks](TObject*) { ++clicks; };
        std::u32string typed;
        window.form.OnKeyPress = [&typed](TObject*, char32_t& key) {
            typed += key;
            key = U'\0';
        };
        window.button->SetFocus();
        if (!c.onButton)
            window.form.TakeKeyDown(vkTab, true);
        TControl* focused = window.form.ActiveControl();
        const std::string what = KeyName(c.key) + " on the " + (c.onButton ? "button" : "option");
        CHECK_SAYS(c.onButton ? focused == window.button : window.FocusedPlace() == 0,
                   what + ": the focus was not where the case starts");
        PressKey(window.form, c.key);
        CHECK_SAYS(clicks == c.clicks, what + " pressed or chose " + std::to_string(clicks) +
                                           " times, not " + std::to_string(c.clicks));
        CHECK_SAYS(typed == c.typed, what + " typed " + std::to_string(typed.size()) +
                                         " characters for the window");
    }
}

TEST_CASE("a typed character reaches the window whole") {
    OptionWindow window;
    window.options[0]->SetFocus();
    std::vector<char32_t> typed;
    window.form.OnKeyPress = [&typed](TObject*, char32_t& key) {
        typed.push_back(key);
        key = U'\0';
    };
    // A digit, Cyrillic letters whose low bytes are digits, a letter outside
    // the first plane of Unicode.
    const char32_t characters[] = {U'1', U'б', U'в', U'е', U'Ж', U'\U0001D400'};
    for (const char32_t character : characters) {
        typed.clear();
        TypeCharacter(window.form, character);
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(character));
        CHECK_SAYS(typed.size() == 1 && typed.front() == character,
                   std::string(hex) + " reached the window as " + std::to_string(typed.size()) +
                       " characters, the first " +
                       (typed.empty() ? std::string("none")
                                      : std::to_string(static_cast<unsigned>(typed.front()))));
    }
    CHECK_SAYS(window.CheckedPlaces().empty(), "a typed character chose an option");
}

} // namespace

int main(int argc, char** argv) {
    if (!Application->Initialize())
        return 1;
    return RunSuite(argc, argv);
}
