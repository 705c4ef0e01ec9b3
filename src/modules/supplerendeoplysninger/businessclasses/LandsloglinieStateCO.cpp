/*
 * Starts a run line as an if-line and checks its account range.
 */
#include "modules/supplerendeoplysninger/businessclasses/LandsloglinieStateCO.h"

TLandsloglinieStateCO::TLandsloglinieStateCO() = default;

TLandsloglinieStateCO::~TLandsloglinieStateCO() = default;

void TLandsloglinieStateCO::CreateNew()
{
    inherited::CreateNew();
    SethvisSaa(QStringLiteral("H"));
}

bool TLandsloglinieStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    // Account and tilSpec or fraSpec are compared as one number: 1000 with 5 gives 100005. The
    // 64-bit product cannot overflow.
    if (qint64(til()) * 100 + tilSpec() < qint64(fra()) * 100 + fraSpec())
        return SetErrorText(QStringLiteral("til"), ErrTilFoerFra, QString());
    return true;
}
