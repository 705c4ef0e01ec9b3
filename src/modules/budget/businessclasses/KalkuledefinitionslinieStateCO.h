#pragma once

// One line of a calculation definition: its text, its account and account interval, the basic-information
// items of its quantities and prices, the layout of its six cells and its monthly distribution (pct01-pct24:
// the year before the budget year, then the budget year). Zero references, decimals, product and
// percentages load as empty and go back as 0; the distribution code only when all 24 percentages are 0.

#include <memory>

#include "interfaces/budget/co/KalkuledefinitionslinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKalkuledefinitionslinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKalkuledefinitionslinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKalkuledefinitionslinieStateCO)

public:
    TKalkuledefinitionslinieStateCO();

    // A new line shows its quantity and price references empty.
    void CreateNew() override;
    // The integers through their setters; the account numbers rebuilt from them.
    void Assign(TObject *Source) override;

    // The accounts: a basic account below 1 is no account, and no account travels as 0 and 0.
    TQ27KontoNr *kontonummer() const { return FKontonummer.get(); }
    void Setkontonummer(TQ27KontoNr *Value);
    TQ27KontoNr *kontonummerFra() const { return FKontonummerFra.get(); }
    void SetkontonummerFra(TQ27KontoNr *Value);
    TQ27KontoNr *kontonummerTil() const { return FKontonummerTil.get(); }
    void SetkontonummerTil(TQ27KontoNr *Value);

protected:
    ~TKalkuledefinitionslinieStateCO() override;

private:
    void LoadKonti();

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    std::unique_ptr<TQ27KontoNr> FKontonummerFra;
    std::unique_ptr<TQ27KontoNr> FKontonummerTil;
};
