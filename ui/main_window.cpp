// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "ui/main_window_layout.h"

#include "platform/button.h"
#include "platform/control_group.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/radio_button.h"

#include <string>
#include <type_traits>

TForm1* Form1 = nullptr;

namespace {

constexpr int ProgressMin = 0;
constexpr int ProgressMax = 30;

template <class Control> Control* PlaceControl(TForm* form, const char* name) {
    const ControlLayout& layout = MainWindowControl(name);
    auto* control = new Control(form);
    // A label fits its text only once its box and text are both in place.
    if constexpr (std::is_same_v<Control, TLabel>) {
        control->SetAutoSize(false);
        control->SetWordWrap(layout.WordWrap);
    }
    control->SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
    control->SetCaption(layout.Caption);
    control->SetEnabled(layout.Enabled);
    control->SetTabOrder(layout.TabOrder);
    if constexpr (std::is_same_v<Control, TLabel>)
        control->SetAutoSize(layout.AutoSize);
    if (layout.AccessibleName)
        control->SetAccessibleName(layout.AccessibleName);
    return control;
}

// The paragraph's text without the spaces that indent its first line.
String WithoutIndent(const String& text) {
    const String::size_type start = text.find_first_not_of(' ');
    return start == String::npos ? String() : text.substr(start);
}

} // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    const WindowLayout& window = MainWindowLayout;
    SetCaption(window.Caption);
    SetFont(window.FontFamilies, window.FontHeight);
    SetColor(clBtnFace);
    SetClientSize(window.ClientWidth, window.ClientHeight);
    SetDesignedPlace(window.DesignedLeft, window.DesignedTop);
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsSingle);
    SetIcon(window.IconName);

    Label1 = PlaceControl<TLabel>(this, "Label1");
    RadioButton1 = PlaceControl<TRadioButton>(this, "RadioButton1");
    RadioButton2 = PlaceControl<TRadioButton>(this, "RadioButton2");
    RadioButton3 = PlaceControl<TRadioButton>(this, "RadioButton3");
    RadioButton4 = PlaceControl<TRadioButton>(this, "RadioButton4");
    RadioButton5 = PlaceControl<TRadioButton>(this, "RadioButton5");
    Button1 = PlaceControl<TButton>(this, "Button1");
    Label2 = PlaceControl<TLabel>(this, "Label2");
    ProgressBar1 = PlaceControl<TProgressBar>(this, "ProgressBar1");

    ProgressBar1->SetRange(ProgressMin, ProgressMax);
    ProgressBar1->SetPosition(ProgressMin);
    ProgressBar1->SetOrientation(pbVertical);
    AnswerGroup = new TControlGroup(
        this, {RadioButton5, RadioButton4, RadioButton3, RadioButton2, RadioButton1});

    // What the intro says, for a screen reader to read with the window's name
    // as the window appears; the statements and the result take its place.
    SetAccessibleDescription(WithoutIndent(Label1->Caption()) + " " + Label2->Caption());

    // Orca tells an option's place among the five only when asked; read
    // after the option's state, it comes with every move.
    const std::array<TRadioButton*, 5> options = AnswerOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i]->SetAccessibleDescription(std::to_string(i + 1) + " из " +
                                             std::to_string(options.size()));
        options[i]->OnClick = [this](TObject* sender) { RadioButton5Click(sender); };
    }
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    OnPaint = [this](TObject* sender) { FormPaint(sender); };
    OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
}

std::array<TRadioButton*, 5> TForm1::AnswerOptions() const {
    return {RadioButton5, RadioButton4, RadioButton3, RadioButton2, RadioButton1};
}
