/*
 * Turns flat off at construction and whenever Loaded runs.
 */
#include "controls/Q27SpeedButton.h"

TQ27SpeedButton::TQ27SpeedButton(QWidget *Parent)
    : TKOVSpeedButton(Parent)
{
    Loaded();
}

void TQ27SpeedButton::Loaded()
{
    SetFlat(false);
}
