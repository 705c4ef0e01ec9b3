#pragma once

// One account interval of a calculation-definition line. The interval sends its accounts split as they
// stand, so an empty account goes as -1 and -1; that pair loads as the empty account again.

#include <memory>

#include "interfaces/budget/co/KalkuledefinitionKontoIntervalStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKalkuledefinitionKontoIntervalStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKalkuledefinitionKontoIntervalStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKalkuledefinitionKontoIntervalStateCO)

public:
    TKalkuledefinitionKontoIntervalStateCO();

    // Assign copies the four integers only; the account numbers keep their values until the next load.
    TQ27KontoNr *kontoNummerFra() const { return FKontoNummerFra.get(); }
    void SetkontoNummerFra(TQ27KontoNr *Value);
    TQ27KontoNr *kontoNummerTil() const { return FKontoNummerTil.get(); }
    void SetkontoNummerTil(TQ27KontoNr *Value);

protected:
    ~TKalkuledefinitionKontoIntervalStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontoNummerFra;
    std::unique_ptr<TQ27KontoNr> FKontoNummerTil;
};
