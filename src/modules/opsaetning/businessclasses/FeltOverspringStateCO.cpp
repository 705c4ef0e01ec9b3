/*
 * Changes single characters of the value and mark texts and hands copying to ClientMemberCopy.
 */
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TFeltOverspringStateCO::TFeltOverspringStateCO() = default;

TFeltOverspringStateCO::~TFeltOverspringStateCO() = default;

void TFeltOverspringStateCO::SetVaerdi(int Index, QChar Value)
{
    if (Index < 0 || Index >= FVaerdier.size())
        return;
    // Edits a copy, since changing the field in place would bypass the setter: index 2 of "JNN"
    // set to 'J' sends "JNJ" through Setvaerdier.
    QString vaerdier = FVaerdier;
    vaerdier[Index] = Value;
    Setvaerdier(vaerdier);
}

void TFeltOverspringStateCO::SetMaerke(int Index, QChar Value)
{
    if (Index < 0 || Index >= FMaerker.size())
        return;
    QString maerker = FMaerker;
    maerker[Index] = Value;
    Setmaerker(maerker);
}

void TFeltOverspringStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TFeltOverspringStateCO::AssignMembers);
}
