// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend.h"
#include "platform/progress_bar.h"
#include "platform/qt/native.h"

#include <QProgressBar>

namespace {

class ProgressBarDriver : public QtControlDriver<TProgressBarDriver> {
public:
    explicit ProgressBarDriver(TForm& form) : QtControlDriver(form, new QProgressBar) {
        // Too narrow for a percentage; the bar alone tells the progress.
        Bar()->setTextVisible(false);
    }

    void ShowText(const String&) override {}

    void ShowProgress(int minimum, int maximum, int position,
                      TProgressBarOrientation orientation) override {
        Bar()->setOrientation(orientation == pbVertical ? Qt::Vertical : Qt::Horizontal);
        Bar()->setRange(minimum, maximum);
        Bar()->setValue(position);
        // Qt repaints the bar only for a change it deems visible, judged by the
        // bar's width even when it stands upright; a narrow bar would show only
        // every other step.
        Bar()->update();
    }

private:
    QProgressBar* Bar() const { return static_cast<QProgressBar*>(Widget()); }
};

} // namespace

std::unique_ptr<TProgressBarDriver> NewProgressBarDriver(TProgressBar&, TForm& form) {
    return std::make_unique<ProgressBarDriver>(form);
}
