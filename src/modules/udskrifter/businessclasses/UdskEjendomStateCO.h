#pragma once

// The sending property as the invoicing printouts print it: name, addresses, numbers, phones. The owner's
// name is stored with "*" between its parts, as the master data keep it, and reads with blanks there.

#include "interfaces/udskrifter/co/UdskEjendomStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TUdskEjendomStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TUdskEjendomStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TUdskEjendomStateCO)

public:
    TUdskEjendomStateCO();

protected:
    ~TUdskEjendomStateCO() override;
};
