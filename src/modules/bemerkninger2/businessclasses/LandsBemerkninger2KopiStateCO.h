#pragma once

// One copy order of national remarks from one printout order into another, carried out by the server in
// one run. Its numbers travel exactly as they are (no null rule), and the property id, the order's server
// key, is sent in place of the object id.

#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "modules/main/Q27CorbaObject.h"

class TLandsBemerkninger2KopiStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLandsBemerkninger2KopiStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLandsBemerkninger2KopiStateCO)

public:
    TLandsBemerkninger2KopiStateCO();

protected:
    ~TLandsBemerkninger2KopiStateCO() override;
};
