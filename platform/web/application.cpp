// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application_driver.h"
#include "platform/backend.h"
#include "platform/web/dom.h"

#include <emscripten.h>

namespace {

// The browser tells a page no double-click time of its own; this is the
// desktops' usual one.
constexpr int BrowserDoubleClickMilliseconds = 500;

class ApplicationDriver : public TApplicationDriver {
public:
    // The page is the display; there is nothing to connect to.
    bool Connect() override { return true; }
    // The window's caption is the page's title.
    void ShowTitle(const String&) override {}
    // The browser runs the event loop and calls the page's handlers from it
    // until the page is closed: main ends here, and the program lives on.
    void RunLoop(TForm&) override { emscripten_exit_with_live_runtime(); }
    // The browser hands each event over as it comes; none wait here.
    void ProcessMessages() override {}
    void ShowErrorBox(const String& title, const String& message) override {
        kv_show_message(title.c_str(), message.c_str());
    }
    int DoubleClickMilliseconds() const override { return BrowserDoubleClickMilliseconds; }
};

} // namespace

std::unique_ptr<TApplicationDriver> NewApplicationDriver(TApplication&) {
    return std::make_unique<ApplicationDriver>();
}
