#pragma once

// Who last updated a field of a statement task and on which date (the task overview's "Ajourført af").
// Loaded only: the client never sends the object. "dato" is yyyymmdd; 0 or less: none.

#include "interfaces/opgoerelse/co/DatoOgInitialStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TDatoOgInitialStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDatoOgInitialStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TDatoOgInitialStateCO)

public:
    TDatoOgInitialStateCO();

    // From another object of the class only (itself included): both properties.
    void Assign(TObject *Source) override;

protected:
    ~TDatoOgInitialStateCO() override;
};
