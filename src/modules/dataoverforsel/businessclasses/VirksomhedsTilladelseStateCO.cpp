/*
 * Makes a new company lock its postings, writing the field directly and so without going through
 * the property setter.
 */
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"

TVirksomhedsTilladelseStateCO::TVirksomhedsTilladelseStateCO() = default;

TVirksomhedsTilladelseStateCO::~TVirksomhedsTilladelseStateCO() = default;

void TVirksomhedsTilladelseStateCO::CreateNew()
{
    inherited::CreateNew();
    FPosteringerLaases = true;
}
