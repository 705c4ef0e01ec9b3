/*
 * Runs MarkChangedLevels before the inherited save, so that the level codes are already marked
 * when the heading is saved.
 */
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"

#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"

TAnalyseKolonneOverskriftStateCO::TAnalyseKolonneOverskriftStateCO() = default;

TAnalyseKolonneOverskriftStateCO::~TAnalyseKolonneOverskriftStateCO() = default;

void TAnalyseKolonneOverskriftStateCO::SaveObject()
{
    MarkChangedLevels(this);
    inherited::SaveObject();
}
