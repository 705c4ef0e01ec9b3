#include "modules/supplerendeoplysninger/businessclasses/LandsloglinieStateCO.h"

TLandsloglinieStateCO::TLandsloglinieStateCO() = default;

TLandsloglinieStateCO::~TLandsloglinieStateCO() = default;

void TLandsloglinieStateCO::CreateNew()
{
    inherited::CreateNew();
    SethvisSaa(QStringLiteral("H"));
}
