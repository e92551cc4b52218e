// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A <progress>.

#include "platform/progress_bar.h"
#include "platform/backend.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

namespace {

class ProgressBarDriver : public WebControlDriver<TProgressBarDriver> {
public:
    ProgressBarDriver(TProgressBar& bar, TForm& form)
        : WebControlDriver(bar, form, ControlKind::Bar) {}

    // A bar has no text of its own; its accessible name says what it counts.
    void ShowText(const String&) override {}

    void ShowProgress(int minimum, int maximum, int position,
                      TProgressBarOrientation orientation) override {
        kv_bar_set(Element(), minimum, maximum, position, orientation == pbVertical);
    }
};

} // namespace

std::unique_ptr<TProgressBarDriver> NewProgressBarDriver(TProgressBar& bar, TForm& form) {
    return std::make_unique<ProgressBarDriver>(bar, form);
}
