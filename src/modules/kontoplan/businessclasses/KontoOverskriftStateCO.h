#pragma once

// One heading of a chart of accounts: a text standing above the accounts from "fraKontoNummer" on, at a
// depth of the heading tree ("grenNiveau": 0 for the first heading of a list; a deeper heading is a child
// of the nearest shallower one before it), owned by the level "kontoNiveau". The first account is held
// twice, as the number and as the account-number object "kontonummer"; the object is the one that is
// sent, the number follows it.

#include <memory>

#include "interfaces/kontoplan/co/KontoOverskriftStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKontoOverskriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontoOverskriftStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontoOverskriftStateCO)

public:
    TKontoOverskriftStateCO();

    TQ27KontoNr *kontonummer() const;
    // Takes the value of the number given.
    void Setkontonummer(TQ27KontoNr *Value);

    // From another heading only; the account-number object is not copied.
    void Assign(TObject *Source) override;

protected:
    ~TKontoOverskriftStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
