// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

namespace {
TApplication theApplication;
} // namespace

TApplication* const Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr), native_(std::make_unique<Native>()) {}

TApplication::~TApplication() = default;

// The page is the display; there is nothing to connect to.
bool TApplication::Initialize() {
    return true;
}

void TApplication::SetTitle(const String& title) {
    title_ = title;
}

// The browser runs the event loop and calls the page's handlers from it; the
// window stays until the page is closed, and the page frees it then.
void TApplication::Run() {
    if (mainForm_)
        mainForm_->Show();
}

// The browser hands each event over as it comes; none wait here.
void TApplication::ProcessMessages() {}

void TApplication::ShowException(const Exception& error) {
    kv_show_message(title_.c_str(), error.Message().c_str());
}
