#pragma once

// The product's speed button: never flat, whatever the form set.

#include "kovtools/KOVStdCtrls.h"

class TQ27SpeedButton : public TKOVSpeedButton
{
    Q_OBJECT

public:
    explicit TQ27SpeedButton(QWidget *Parent = nullptr);

    // Runs when the form has set the button up: the button is made not flat.
    void Loaded();
};
