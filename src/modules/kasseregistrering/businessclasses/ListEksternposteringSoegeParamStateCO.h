#pragma once

// The page request of the cash-book posting list: whose postings, where the page starts (after the latest
// reconciliation, at a date or at the key of a posting shown), how many and in which direction.

#include "interfaces/kasseregistrering/co/ListEksternposteringSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TListEksternposteringSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListEksternposteringSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TListEksternposteringSoegeParamStateCO)

public:
    TListEksternposteringSoegeParamStateCO();

    // The posting-interval members are not carried and go as 0; fraGivenDato may hold the infinite
    // date, which is sent as -1.
    void CopyState(bool Save) override;

protected:
    ~TListEksternposteringSoegeParamStateCO() override;
};
