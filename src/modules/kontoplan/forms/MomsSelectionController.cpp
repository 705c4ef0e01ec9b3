/*
 * Stores the new value before calling Aendret, even when it is unchanged.
 */
#include "modules/kontoplan/forms/MomsSelectionController.h"

void TMomsSelectionController::SetVisGaeldende(int Value)
{
    FVisGaeldende = Value;
    Aendret();
}
