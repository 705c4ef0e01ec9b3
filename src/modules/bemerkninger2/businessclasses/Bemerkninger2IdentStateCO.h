#pragma once

// One legal placement of remarks in a printout order, as the first version's: section, sub-section, note
// mark, sequence number, display text, production branch admitted, district and last change.

#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkninger2IdentStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkninger2IdentStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkninger2IdentStateCO)

public:
    TBemerkninger2IdentStateCO();

protected:
    ~TBemerkninger2IdentStateCO() override;
};
