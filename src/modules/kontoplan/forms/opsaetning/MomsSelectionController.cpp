/*
 * Stores the criterion and then runs the callback, even for an unchanged value.
 */
#include "modules/kontoplan/forms/opsaetning/MomsSelectionController.h"

void TMomsSelectionController::SetVisGaeldende(int Value)
{
    FVisGaeldende = Value;
    Aendret();
}
