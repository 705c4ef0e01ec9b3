#pragma once

// One orderable printout that remarks can be placed in: its number and name. Only the listing of orders
// makes them; the client never saves one.

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkningerBestillingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkningerBestillingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkningerBestillingStateCO)

public:
    TBemerkningerBestillingStateCO();

protected:
    ~TBemerkningerBestillingStateCO() override;
};
