#pragma once

// A range of control numbers of a statement picture, checked per line or per picture, with its condition.
// A new range gets a new condition of its own, which the association alone holds.

#include "interfaces/opgoerelseadmin/co/KontrolStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKontrolStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontrolStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontrolStateCO)

public:
    TKontrolStateCO();

    void CreateNew() override;

protected:
    ~TKontrolStateCO() override;
};
