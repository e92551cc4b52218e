// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_widget.h"
#include "platform/qt/native.h"

template <class Interface>
QtControlDriver<Interface>::QtControlDriver(TForm& form, QWidget* widget) : QtWidget(widget) {
    widget->setParent(NativeForm(form));
    widget->setVisible(true);
}

// Qt tells a screen reader that a description changed, but not what it says
// now, so Orca has nothing to read out; a notice says it instead.
template <class Interface>
void QtControlDriver<Interface>::AnnounceDescription(const String& description) {
    if (auto* form = dynamic_cast<FormWidget*>(Widget()->window()))
        form->Announce(QString::fromStdString(description));
}

template class QtControlDriver<TControlDriver>;
template class QtControlDriver<TLabelDriver>;
template class QtControlDriver<TRadioButtonDriver>;
template class QtControlDriver<TProgressBarDriver>;
