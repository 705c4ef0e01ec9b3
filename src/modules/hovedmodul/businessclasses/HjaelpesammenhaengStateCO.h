#pragma once

// A help link: the hyperlink of one help context ("ident") of a help area. An emptied number cell holds
// the integer null; an empty ident goes to the server as 0.

#include "interfaces/hovedmodul/co/HjaelpesammenhaengStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class THjaelpesammenhaengStateCO : public TQ27CorbaObject
{
    KOV_CLASS(THjaelpesammenhaengStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(THjaelpesammenhaengStateCO)

public:
    THjaelpesammenhaengStateCO();

    // From another help link only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~THjaelpesammenhaengStateCO() override;
};
