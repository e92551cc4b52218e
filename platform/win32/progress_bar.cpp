// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progress_bar.h"
#include "platform/backend.h"
#include "platform/layer_texts.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/control_driver.h"

#include <commctrl.h>

namespace {

class ProgressBarDriver : public Win32ControlDriver<TProgressBarDriver> {
public:
    ProgressBarDriver(TProgressBar& bar, TForm& form)
        : Win32ControlDriver(form, bar, PROGRESS_CLASSW, 0) {}

    // The bar alone tells the progress.
    void ShowText(const String&) override {}

    void ShowProgress(int minimum, int maximum, int position,
                      TProgressBarOrientation orientation) override {
        progress_ = {minimum, maximum, position};
        const DWORD vertical = orientation == pbVertical ? PBS_VERTICAL : 0;
        if (!Made()) {
            ToMake().Style = (ToMake().Style & ~static_cast<DWORD>(PBS_VERTICAL)) | vertical;
        } else {
            const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
            const LONG_PTR wanted = (style & ~static_cast<LONG_PTR>(PBS_VERTICAL)) | vertical;
            if (wanted != style) {
                SetWindowLongPtrW(Handle(), GWL_STYLE, wanted);
                InvalidateRect(Handle(), nullptr, TRUE);
            }
            ShowRangeAndPosition();
        }
        // Windows' own bar gives a screen reader a percentage of its range;
        // the bar counts steps, and a screen reader says which of how many.
        ShowAccessibleText(AccessibleText::Value,
                           LayerText::ProgressValue(position - minimum, maximum - minimum));
    }

private:
    struct Progress {
        int Minimum = 0;
        int Maximum = 100;
        int Position = 0;
    };

    // The range and position are messages to the made bar.
    void FinishMaking() override { ShowRangeAndPosition(); }

    void ShowRangeAndPosition() const {
        SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(progress_.Minimum),
                     progress_.Maximum);
        SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(progress_.Position), 0);
    }

    Progress progress_;
};

} // namespace

std::unique_ptr<TProgressBarDriver> NewProgressBarDriver(TProgressBar& bar, TForm& form) {
    return std::make_unique<ProgressBarDriver>(bar, form);
}
