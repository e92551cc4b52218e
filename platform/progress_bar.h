#pragma once
// A bar that fills as a task advances.

#include "platform/control.h"

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TForm* form);

    int Min() const;
    int Max() const;
    void SetRange(int min, int max);

    int Position() const;
    void SetPosition(int position);

    void SetOrientation(TProgressBarOrientation orientation);
};
