/*
 * Starts a new text line with blank sum codes and marks changed levels ahead of each save.
 */
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"

#include "modules/main/LevelMarkers.h"

TTekstSumLinierStateCO::TTekstSumLinierStateCO() = default;

TTekstSumLinierStateCO::~TTekstSumLinierStateCO() = default;

void TTekstSumLinierStateCO::CreateNew()
{
    inherited::CreateNew();
    for (QChar *code : {&FKodeSumA, &FKodeSumB, &FKodeSumC, &FKodeSumD, &FKodeSumE, &FKodeSumF, &FKodeSumG, &FKodeSumH,
             &FKodeSumI, &FKodeSumJ})
        *code = u' ';
}

void TTekstSumLinierStateCO::SaveObject()
{
    // Must run before the inherited save, so that the changed letters are part of what is saved.
    MarkChangedLevels(this);
    inherited::SaveObject();
}
