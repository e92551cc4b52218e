// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt window behind a TForm.

#include "platform/qt/native.h"

#include <QWidget>

class TForm;

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm& form);

    // While on, the window springs back to this size in its normal state;
    // maximising still works.
    void KeepClientSize(bool keep);
    void SetClientSize(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RestoreClientSize();

    TForm& form_;
    QSize clientSize_;
    bool keepClientSize_ = false;
};
