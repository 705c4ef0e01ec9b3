#pragma once

// One line of a status slip: its kind (dataType, which decides how the slip window lays it out and what
// it lets the user edit), its text and its values of this year and the year before. The texts are wide
// text and lose no character. The server's "kv1kv2belkode" is not kept: a line sent carries 0 there.

#include "interfaces/opgoerelse/co/StatusseddelLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TStatusseddelLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusseddelLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStatusseddelLinieStateCO)

public:
    TStatusseddelLinieStateCO();

    // From another line only (itself included): every property.
    void Assign(TObject *Source) override;

protected:
    ~TStatusseddelLinieStateCO() override;
};
