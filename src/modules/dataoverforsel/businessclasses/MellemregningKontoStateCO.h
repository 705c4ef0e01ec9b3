#pragma once

// The clearing account of a supplier at one level (national, district, property), with the account of
// e-settlement. Each account is held whole beside its pair: a send makes the pairs from it (0 and 0 for no
// account), a load makes it from the pairs (a basic account of 0 or less is no account).

#include <memory>

#include "interfaces/dataoverforsel/co/MellemregningKontoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TMellemregningKontoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMellemregningKontoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMellemregningKontoStateCO)

public:
    static constexpr int ErrSkalUdfyldes = 1001004;

    TMellemregningKontoStateCO();

    // No accounts, and the chosen property's system number when a property is chosen.
    void CreateNew() override;

    TQ27KontoNr *bKontonummer() const;
    void SetbKontonummer(TQ27KontoNr *Value);
    TQ27KontoNr *bKontonummerAfr() const;
    void SetbKontonummerAfr(TQ27KontoNr *Value);

    void Assign(TObject *Source) override;
    // An account, and a transfer plan for a rule above the property's level.
    bool Validate() override;

protected:
    ~TMellemregningKontoStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FBKontonummer;
    std::unique_ptr<TQ27KontoNr> FBKontonummerAfr;
};
