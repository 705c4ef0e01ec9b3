/*
 * Starts a new interval as editable, setting the flag after the inherited start values so they
 * cannot overwrite it.
 */
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"

TAnalyseIntervalStateCO::TAnalyseIntervalStateCO() = default;

TAnalyseIntervalStateCO::~TAnalyseIntervalStateCO() = default;

void TAnalyseIntervalStateCO::CreateNew()
{
    inherited::CreateNew();
    FMaaEditeres = true;
}
