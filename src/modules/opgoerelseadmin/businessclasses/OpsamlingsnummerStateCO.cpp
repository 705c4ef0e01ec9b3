/*
 * A new collection range goes through the inherited set-up first; TBetingelseStateCO::GiveNew then
 * fills FBetingelse, the member that holds its condition.
 */
#include "modules/opgoerelseadmin/businessclasses/OpsamlingsnummerStateCO.h"

#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_decl.h"
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"

TOpsamlingsnummerStateCO::TOpsamlingsnummerStateCO() = default;

TOpsamlingsnummerStateCO::~TOpsamlingsnummerStateCO() = default;

void TOpsamlingsnummerStateCO::CreateNew()
{
    inherited::CreateNew();
    TBetingelseStateCO::GiveNew(FBetingelse);
}
