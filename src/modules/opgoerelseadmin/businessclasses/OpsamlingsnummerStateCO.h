#pragma once

// A range of collection numbers of a statement picture, taken per line or per picture, with its condition.
// A new range gets a new condition of its own, which the association alone holds.

#include "interfaces/opgoerelseadmin/co/OpsamlingsnummerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TOpsamlingsnummerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOpsamlingsnummerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOpsamlingsnummerStateCO)

public:
    TOpsamlingsnummerStateCO();

    void CreateNew() override;

protected:
    ~TOpsamlingsnummerStateCO() override;
};
