// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "ui/main_window_layout.h"

#include "questionnaire/question_flow.h"
#include "questionnaire/scoring.h"
#include "questionnaire/test_content.h"
#include "result/legend.h"

#include "platform/button.h"
#include "platform/control_group.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/radio_button.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

TForm1* Form1 = nullptr;

namespace {

template <class Control> Control* PlaceControl(TForm* form, const ControlLayout& layout) {
    auto* control = new Control(form);
    if constexpr (std::is_same_v<Control, TLabel>) {
        control->SetWordWrap(layout.WordWrap);
        control->SetAutoSize(layout.AutoSize);
    }
    control->SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
    control->SetCaption(layout.Caption);
    control->SetEnabled(layout.Enabled);
    control->SetTabOrder(layout.TabOrder);
    if (layout.AccessibleName)
        control->SetAccessibleName(layout.AccessibleName);
    return control;
}

// Every text that has a box of a fixed size, for the font to fit them all:
// the intro and the hint, the longest statement and the count, the options,
// and the result's captions and legend.
std::vector<TTextRoom> TextRooms(const WindowLayout& window, const MainWindowControls& controls) {
    const auto lines = [&window](int height) { return std::max(1, height / window.TextLineHeight); };
    const ControlLayout& statement = controls.Label1;
    const ControlLayout& hint = controls.Label2;
    std::vector<TTextRoom> rooms = {
        {statement.Caption, statement.Width, lines(statement.Height)},
        // The hint may grow down to the window's bottom edge.
        {hint.Caption, hint.Width, lines(window.ClientHeight - hint.Top)},
        {RemainingQuestionsCaption(QuestionCount - 1), hint.Width},
    };
    String longest;
    for (int questionNo = 1; questionNo <= QuestionCount; ++questionNo)
        if (String caption = StatementCaption(questionNo); caption.size() > longest.size())
            longest = std::move(caption);
    rooms.push_back({longest, statement.Width, lines(statement.Height)});
    for (const ControlLayout* option : {&controls.RadioButton5, &controls.RadioButton4,
                                        &controls.RadioButton3, &controls.RadioButton2,
                                        &controls.RadioButton1})
        rooms.push_back({option->Caption, option->Width - window.OptionMarkWidth});
    for (TTextRoom& room : ResultTextRooms(window.ClientWidth))
        rooms.push_back(std::move(room));
    return rooms;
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
    const MainWindowControls& controls = MainWindowControlLayout;
    SetFont(window.FontFamilies, window.FontHeight, TextRooms(window, controls));
    SetColor(clBtnFace);
    SetClientSize(window.ClientWidth, window.ClientHeight);
    SetDesignedPlace(window.DesignedLeft, window.DesignedTop);
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsSingle);
    SetIcon(window.IconName);

    Label1 = PlaceControl<TLabel>(this, controls.Label1);
    RadioButton1 = PlaceControl<TRadioButton>(this, controls.RadioButton1);
    RadioButton2 = PlaceControl<TRadioButton>(this, controls.RadioButton2);
    RadioButton3 = PlaceControl<TRadioButton>(this, controls.RadioButton3);
    RadioButton4 = PlaceControl<TRadioButton>(this, controls.RadioButton4);
    RadioButton5 = PlaceControl<TRadioButton>(this, controls.RadioButton5);
    Button1 = PlaceControl<TButton>(this, controls.Button1);
    Label2 = PlaceControl<TLabel>(this, controls.Label2);
    ProgressBar1 = PlaceControl<TProgressBar>(this, controls.ProgressBar1);

    // The bar counts the statements shown.
    ProgressBar1->SetRange(0, QuestionCount);
    ProgressBar1->SetPosition(0);
    ProgressBar1->SetOrientation(pbVertical);
    AnswerGroup = new TControlGroup(
        this, {RadioButton5, RadioButton4, RadioButton3, RadioButton2, RadioButton1});

    // What the intro says, for a screen reader to read with the window's name
    // as the window appears; the statements and the result take its place.
    SetAccessibleDescription(WithoutIndent(Label1->Caption()) + " " + Label2->Caption());

    // The digit that chooses an option, read after the option's state, so
    // that what is heard and what is typed agree.
    for (TRadioButton* option : AnswerOptions()) {
        DescribeOptionKey(option);
        option->OnClick = [this](TObject* sender) { RadioButton5Click(sender); };
    }
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    OnPaint = [this](TObject* sender) { FormPaint(sender); };
    OnKeyPress = [this](TObject* sender, char32_t& key) { FormKeyPress(sender, key); };
    OnKeyDown = [this](TObject* sender, TVirtualKey key) { FormKeyDown(sender, key); };
}

void TForm1::DescribeOptionKey(TRadioButton* option) const {
    for (int value = LowestAnswer; value <= HighestAnswer; ++value)
        if (OptionOfValue(value) == option)
            option->SetAccessibleDescription("клавиша " + std::to_string(value));
}

std::array<TRadioButton*, 5> TForm1::AnswerOptions() const {
    return {RadioButton5, RadioButton4, RadioButton3, RadioButton2, RadioButton1};
}

// The options from the top carry the values 5 down to 1.
TRadioButton* TForm1::OptionOfValue(int value) const {
    return AnswerOptions()[HighestAnswer - value];
}
