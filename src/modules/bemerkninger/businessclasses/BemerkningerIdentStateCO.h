#pragma once

// One legal placement of remarks in a printout order: section, sub-section, note mark, sequence number
// and display text, whether a remark there may name a production branch, the district it is limited to
// (0 for a new one) and the date and initials of its last change.

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkningerIdentStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkningerIdentStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkningerIdentStateCO)

public:
    TBemerkningerIdentStateCO();

protected:
    ~TBemerkningerIdentStateCO() override;
};
