/*
 * Gives a new account search its defaults and copies one search into another.
 */
#include "modules/kontoplan/businessclasses/ListKontiSoegeParamStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TListKontiSoegeParamStateCO::TListKontiSoegeParamStateCO() = default;

TListKontiSoegeParamStateCO::~TListKontiSoegeParamStateCO() = default;

void TListKontiSoegeParamStateCO::CreateNew()
{
    inherited::CreateNew();
    Setfremad(true);
    FKredsNummer = -1;
    FSystemNummer = -1;
    FVisAlle = true;
    FKodeSted = -1;
}

void TListKontiSoegeParamStateCO::Assign(TObject *Source)
{
    // The returned source is not needed, since no member here is copied separately, unlike the
    // account's number.
    ClientMemberCopy::Assign(*this, Source, &TListKontiSoegeParamStateCO::AssignMembers);
}
