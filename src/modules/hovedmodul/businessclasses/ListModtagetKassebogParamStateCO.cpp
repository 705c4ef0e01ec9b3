/*
 * Copies a set of list parameters through the shared helper. The helper's result is not needed,
 * since no member is copied separately afterwards.
 */
#include "modules/hovedmodul/businessclasses/ListModtagetKassebogParamStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TListModtagetKassebogParamStateCO::TListModtagetKassebogParamStateCO() = default;

TListModtagetKassebogParamStateCO::~TListModtagetKassebogParamStateCO() = default;

void TListModtagetKassebogParamStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TListModtagetKassebogParamStateCO::AssignMembers);
}
