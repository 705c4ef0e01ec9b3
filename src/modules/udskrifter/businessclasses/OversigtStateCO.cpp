/*
 * Readies an overview row for the server: saving marks the changed levels, and BeforeSend replaces
 * unset numbers.
 */
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"

#include "modules/main/LevelMarkers.h"

TOversigtStateCO::TOversigtStateCO() = default;

TOversigtStateCO::~TOversigtStateCO() = default;

void TOversigtStateCO::SaveObject()
{
    // Comes first, so the base save runs on the marked row.
    MarkChangedLevels(this);
    inherited::SaveObject();
}

void TOversigtStateCO::BeforeSend()
{
    // The object keeps the 0 it sends.
    for (int *tal : {&FAntal, &FFraSide, &FTilSide})
        if (*tal == NullInt)
            *tal = 0;
}
