#pragma once

// A new row of an analysis dialog's grid: inserted at the cursor (first when the grid is empty), the
// grid's new-object handling run on it, the cursor in its first column.

#include "controls/Q27Grid.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"

template<class T>
void IndsaetNyAnalyseLinie(TQ27Grid *Grid)
{
    const int index = Grid->GetObjectList()->IsEmpty() ? 0 : Grid->Row() - Grid->FixedRows();
    TKOVForretningsKlasse *ny = CreateNew<T>();
    Grid->DoNewObjectCreated(ny);
    Grid->InsertObject(ny, qMax(0, index), true, true);
    TKOVForretningsKlasse::Free(ny);
    Grid->setFocus();
    Grid->GotoCell(0, Grid->Row());
}
