/*
 * Connects the parameter class to the generic member copy: Assign hands its source and the class's
 * own AssignMembers to ClientMemberCopy, and construction and destruction add nothing.
 */
#include "modules/kontoplan/businessclasses/ListKontoOverskrifterParamStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TListKontoOverskrifterParamStateCO::TListKontoOverskrifterParamStateCO() = default;

TListKontoOverskrifterParamStateCO::~TListKontoOverskrifterParamStateCO() = default;

void TListKontoOverskrifterParamStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TListKontoOverskrifterParamStateCO::AssignMembers);
}
