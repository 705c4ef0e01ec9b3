#pragma once

// An order of the district: move a property to another number ("F"), copy it ("K") or close it ("S").

#include "interfaces/hovedmodul/co/FlytNedlaegEjendomStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TFlytNedlaegEjendomStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFlytNedlaegEjendomStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFlytNedlaegEjendomStateCO)

public:
    TFlytNedlaegEjendomStateCO();

    // A new order is a closing until the user chooses otherwise.
    void CreateNew() override;

protected:
    ~TFlytNedlaegEjendomStateCO() override;
};
