// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on a window's options, as every backend of the window layer must
// take it: an option's whole box answers a click, a click checks it and
// unchecks the others, and only a change to checked is a click event.

#include "layer/key_input.h"
#include "layer/pointer_input.h"
#include "layer/suite.h"

#include "platform/form.h"
#include "platform/radio_button.h"

#include <array>
#include <string>

namespace {

constexpr int OptionLeft = 10;
constexpr int OptionWidth = 150;
constexpr int OptionHeight = 17;

// Three options one above the other, each counting its click events.
struct ClickWindow {
    ClickWindow() {
        form.SetClientSize(200, 100);
        for (std::size_t i = 0; i < options.size(); ++i) {
            options[i] = new TRadioButton(&form);
            options[i]->SetBounds(OptionLeft, Top(i), OptionWidth, OptionHeight);
            options[i]->SetCaption("Вариант " + std::to_string(i + 1));
            options[i]->OnClick = [this, i](TObject*) { ++clicks[i]; };
        }
        ActivateForKeys(form);
    }
    static int Top(std::size_t i) { return 10 + 20 * static_cast<int>(i); }
    // A click at x within the option's box, halfway down.
    void Click(std::size_t i, int x = 6) {
        ClickAt(form, OptionLeft + x, Top(i) + OptionHeight / 2);
    }
    // The click events and the checked options, for a failure to show.
    std::string State() const {
        std::string state = "click events";
        for (std::size_t i = 0; i < options.size(); ++i) {
            state += ' ';
            state += std::to_string(clicks[i]);
            if (options[i]->Checked())
                state += '*';
        }
        return state + " (* checked)";
    }
    int CheckedCount() const {
        int count = 0;
        for (const TRadioButton* option : options)
            count += option->Checked();
        return count;
    }

    TForm form{nullptr};
    std::array<TRadioButton*, 3> options{};
    std::array<int, 3> clicks{};
};

TEST_CASE("an option's whole box answers a click") {
    // On the circle, right of the caption, and in the box's last column.
    for (const int x : {6, 120, OptionWidth - 1}) {
        ClickWindow window;
        window.Click(1, x);
        CHECK_SAYS(window.options[1]->Checked() && window.clicks[1] == 1,
                   "a click " + std::to_string(x) + " px into the box: " +
                       std::to_string(window.clicks[1]) + " click events");
    }
}

TEST_CASE("a click checks the option and unchecks the others, once") {
    ClickWindow window;
    window.Click(0);
    window.Click(2);
    CHECK_SAYS(window.options[2]->Checked() && window.CheckedCount() == 1 &&
                   window.clicks[0] == 1 && window.clicks[1] == 0 && window.clicks[2] == 1,
               "after clicks on the first and the last: " + window.State());
    // A click on the checked option changes nothing, and is no click event.
    window.Click(2);
    CHECK_SAYS(window.clicks[2] == 1 && window.options[2]->Checked() && window.CheckedCount() == 1,
               "after a click on the checked option: " + window.State());
}

TEST_CASE("options emptied by code take clicks again") {
    ClickWindow window;
    window.Click(2);
    for (TRadioButton* option : window.options)
        option->SetChecked(false);
    CHECK(window.CheckedCount() == 0);
    window.Click(0);
    window.Click(1);
    CHECK_SAYS(window.options[1]->Checked() && window.CheckedCount() == 1 &&
                   window.clicks[0] == 1 && window.clicks[1] == 1 && window.clicks[2] == 1,
               "after clicks on the first and the second: " + window.State());
}

} // namespace
