// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include "platform/application_driver.h"
#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/form.h"

namespace {
TApplication theApplication;
} // namespace

TApplication* const Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr), driver_(NewApplicationDriver(*this)) {}

TApplication::~TApplication() {
    if (!driver_->FreesAtExit())
        AbandonComponents();
}

bool TApplication::Initialize() {
    if (!connected_)
        connected_ = driver_->Connect();
    if (connected_)
        driver_->ShowTitle(title_);
    return connected_;
}

void TApplication::SetTitle(const String& title) {
    title_ = title;
    if (connected_)
        driver_->ShowTitle(title_);
}

void TApplication::Run() {
    if (!mainForm_ || !connected_)
        return;
    try {
        mainForm_->Show();
    } catch (...) {
        // A window that could not be shown ends the run as closing it does,
        // its windows freed while the program's own state still stands; the
        // error box is the caller's.
        mainForm_ = nullptr;
        DestroyComponents();
        throw;
    }
    driver_->RunLoop(*mainForm_);
    mainForm_ = nullptr;
    DestroyComponents();
    driver_->Disconnect();
    connected_ = false;
}

void TApplication::ProcessMessages() {
    driver_->ProcessMessages();
}

void TApplication::ShowException(const Exception& error) {
    driver_->ShowErrorBox(title_, error.Message());
}
