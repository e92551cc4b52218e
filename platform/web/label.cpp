// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"
#include "platform/backend.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

namespace {

class LabelDriver : public WebControlDriver<TLabelDriver> {
public:
    LabelDriver(TLabel& label, TForm& form) : WebControlDriver(label, form, ControlKind::Label) {}

    void ShowAlignment(TAlignment alignment, bool wordWrap) override {
        kv_label_set_alignment(Element(), static_cast<int>(alignment));
        kv_label_set_wrap(Element(), wordWrap);
    }

    // Measured by the browser on the element itself, which lays out what it
    // shows. The text is the element's own, which ShowText has set.
    TPoint MeasureText(const String&, int wrapWidth) override {
        int size[2] = {};
        kv_label_measure(Element(), wrapWidth > 0, wrapWidth, size);
        return {size[0], size[1]};
    }
};

} // namespace

std::unique_ptr<TLabelDriver> NewLabelDriver(TLabel& label, TForm& form) {
    return std::make_unique<LabelDriver>(label, form);
}
