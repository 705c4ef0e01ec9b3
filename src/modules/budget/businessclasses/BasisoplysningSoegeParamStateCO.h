#pragma once

// The search of the basic-information dialog: the calculation definition, the kind of value looked for, the
// subject group ("-1" for all), the subject and the basis number.

#include "interfaces/budget/co/BasisoplysningSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBasisoplysningSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBasisoplysningSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBasisoplysningSoegeParamStateCO)

public:
    TBasisoplysningSoegeParamStateCO();

    // Clears the search fields (all groups, no subject, no basis number) without change notices; the
    // search screen reloads its controls from the object.
    void RydSoegefelter();

protected:
    ~TBasisoplysningSoegeParamStateCO() override;
};
