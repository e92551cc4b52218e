// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One option of a group: the radio buttons of a window form one group, in
// which at most one is checked. Space chooses the focused option, but not
// within the desktop's double-click time after the program moved the focus to
// it: a quick second press of the key that got it there must not also answer.
// Tab and Shift+Tab leave a group of options, never move within it: with no
// other control to go to, the focus stays on its option.

#include "platform/control.h"

class TRadioButtonDriver;

class TRadioButton : public TControl {
public:
    explicit TRadioButton(TForm* form);

    bool Checked() const { return checked_; }
    // Checking unchecks the window's other options; unchecking leaves the
    // group with none.
    void SetChecked(bool checked);

    // The backend calls this when the user has checked the option, whatever
    // its platform's control did to the others meanwhile.
    void CheckedByUser() { SetChecked(true); }

    // Fires whenever the option becomes checked, by the user or by code; never
    // when it is unchecked or clicked while already checked.
    TNotifyEvent OnClick;

    // The arrows, Home and End move among the options; Space is the
    // platform's, but for the quick second press above.
    TKeyUse KeyDown(TVirtualKey key) override;

protected:
    bool TakesFocus() const override { return true; }

private:
    TRadioButtonDriver& OptionDriver() const;

    bool checked_ = false;
};
