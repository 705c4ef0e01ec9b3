#pragma once

// A closed property of a district: restored by emptying its closing date and saving it. Its id is held
// apart from the ObjectID too: the id property is what goes to the server as "id", so a new object goes
// out with an empty id.

#include "interfaces/hovedmodul/co/NedlagtEjendomStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TNedlagtEjendomStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TNedlagtEjendomStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TNedlagtEjendomStateCO)

public:
    TNedlagtEjendomStateCO();

    // id and the numbers from another closed property; datoSlet keeps its own value. Any other source
    // is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TNedlagtEjendomStateCO() override;
};
