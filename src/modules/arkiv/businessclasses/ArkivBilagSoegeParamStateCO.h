#pragma once

// The criteria of the voucher search in the archive: the property, the voucher-date and archive-date
// ranges, the amount range, which vouchers to show, free text, tags and the order of the hits. A null
// amount goes to the server as 0; a value from the server is taken as it comes.

#include "interfaces/arkiv/co/ArkivBilagSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TArkivBilagSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TArkivBilagSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TArkivBilagSoegeParamStateCO)

public:
    TArkivBilagSoegeParamStateCO();

    // The amount bounds go as they are, the empty amount as 0.
    void CopyState(bool Save) override;

protected:
    ~TArkivBilagSoegeParamStateCO() override;
};
