// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt window behind a TForm.

#include "platform/qt/native.h"

#include <QWidget>

class AnnouncerWidget;
class TForm;

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm& form);

    // While on, the window springs back to this size in its normal state;
    // maximising still works.
    void KeepClientSize(bool keep);
    bool KeepsClientSize() const { return keepClientSize_; }
    void SetClientSize(QSize size);

    // Places the window, with a frame of these margins around it, centred on
    // the desktop's work area.
    void PlaceCentred(QMargins frame);

    // Some X11 window managers (openbox) take the maximise button away from a
    // window they may not resize. Once the shown window is managed, such a
    // manager gets a resizable border back, with a size step wider than any
    // screen, so that dragging the border cannot change the size while
    // maximising, which ignores the step, still fills the screen. A centred
    // window is centred again in the frame of the new border.
    void KeepMaximiseWithFixedBorder();

    // Has a screen reader read the text out now, with nothing shown.
    void Announce(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Sees each key pressed or let go in the window before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the layer takes the key pressed or let go from the control.
    bool TakeKey(const QKeyEvent& key);
    void RestoreClientSize();
    void CentreInChangedFrame(int checksLeft);

    TForm& form_;
    QSize clientSize_;
    bool keepClientSize_ = false;
    int maximiseChecks_ = 0;
    bool centred_ = false;
    QMargins frame_;
    AnnouncerWidget* announcer_ = nullptr;
};
