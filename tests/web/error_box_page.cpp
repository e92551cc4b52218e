// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as its page, with "Дальше" failing once, at its sixth press
// (the fifth statement's answer), before it scores: the error box must show,
// and the test go on from the same statement.

#include "ui/main_window.h"

#include "platform/application.h"
#include "platform/button.h"
#include "platform/exception.h"

namespace {
constexpr int FailingPress = 6;
} // namespace

int main() {
    if (!Application->Initialize())
        return 1;
    Application->SetTitle("Кворнел");
    Application->CreateForm(Form1);
    Form1->Button1->OnClick = [original = Form1->Button1->OnClick,
                               presses = 0](TObject* sender) mutable {
        if (++presses == FailingPress)
            throw Exception("Проверка: ошибка в обработчике");
        original(sender);
    };
    // The browser's event loop runs the page from here on.
    Application->Run();
    return 0;
}
