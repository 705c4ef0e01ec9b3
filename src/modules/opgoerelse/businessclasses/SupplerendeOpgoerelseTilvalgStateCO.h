#pragma once

// Which distribution and analysis pictures a property's supplementary statement includes. The update
// date and initials of the server's record are neither kept nor sent: a value made of the object
// carries 0 and an empty text there.

#include "interfaces/opgoerelse/co/SupplerendeOpgoerelseTilvalgStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TSupplerendeOpgoerelseTilvalgStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSupplerendeOpgoerelseTilvalgStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSupplerendeOpgoerelseTilvalgStateCO)

public:
    TSupplerendeOpgoerelseTilvalgStateCO();

    // From another object of the class only (itself included): the eight options.
    void Assign(TObject *Source) override;

protected:
    ~TSupplerendeOpgoerelseTilvalgStateCO() override;
};
