#pragma once

// One placement inside a section as the placement chooser offers it: note mark and its text, sequence
// number and display text. Whether a production branch is admitted there stays with the server.

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkningerPlaceringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkningerPlaceringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkningerPlaceringStateCO)

public:
    TBemerkningerPlaceringStateCO();

protected:
    ~TBemerkningerPlaceringStateCO() override;
};
