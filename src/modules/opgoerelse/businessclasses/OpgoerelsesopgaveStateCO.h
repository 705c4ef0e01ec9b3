#pragma once

// One statement task of a property: its period and statement area, the state codes of its statement
// ("L" locked, "T" checked) and completion, its printout numbers and the flags of what it covers.

#include "interfaces/opgoerelse/co/OpgoerelsesopgaveStateCO.h"
#include "modules/main/OpgavevalgInterface.h"
#include "modules/main/Q27CorbaObject.h"

class TOpgoerelsesopgaveStateCO : public TQ27CorbaObject, public IOpgoerelsesopgave
{
    KOV_CLASS(TOpgoerelsesopgaveStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOpgoerelsesopgaveStateCO)

public:
    TOpgoerelsesopgaveStateCO();

    TKOVForretningsKlasse *Objekt() override { return this; }
    const TKOVForretningsKlasse *Objekt() const override { return this; }

    // From another object of the class only (itself included): every property.
    void Assign(TObject *Source) override;

    // Equal in every property but the id and the lock-release marking (dates as yyyymmdd, texts case
    // sensitive): the task overview treats a list it fetched again as changed when any pair differs.
    bool SameValues(const TOpgoerelsesopgaveStateCO &Other) const;

protected:
    ~TOpgoerelsesopgaveStateCO() override;
};
