#pragma once

// One quote of a security (a share, a bond, an option or a currency): its ISIN code, name and kind, the
// quote with its date and last valid day, and the security's terms. Every property is the member's name
// capitalised; the id is the property Id as well as the ObjectID, and a value built from the object takes
// its id from Id.

#include "interfaces/kurser/dk_kov_q27_kurser_co.h"
#include "modules/main/Q27CorbaObject.h"

class TPapirStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPapirStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPapirStateCO)

public:
    TPapirStateCO();

protected:
    ~TPapirStateCO() override;
};
