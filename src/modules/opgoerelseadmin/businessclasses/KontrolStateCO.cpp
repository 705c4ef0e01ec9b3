/*
 * A new control range goes through the inherited set-up first; then TBetingelseStateCO::GiveNew
 * fills FBetingelse with its condition.
 */
#include "modules/opgoerelseadmin/businessclasses/KontrolStateCO.h"

#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_decl.h"
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"

TKontrolStateCO::TKontrolStateCO() = default;

TKontrolStateCO::~TKontrolStateCO() = default;

void TKontrolStateCO::CreateNew()
{
    inherited::CreateNew();
    TBetingelseStateCO::GiveNew(FBetingelse);
}
