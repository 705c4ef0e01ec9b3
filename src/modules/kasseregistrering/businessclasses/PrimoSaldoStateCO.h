#pragma once

// The opening balance of one payment type of the cash book, with its account; the opening-balance dialog
// lists the server's proposal and sends the balances the user typed.

#include "interfaces/kasseregistrering/co/PrimoSaldoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TPrimoSaldoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPrimoSaldoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPrimoSaldoStateCO)

public:
    TPrimoSaldoStateCO();

    // grundKontoNummer * 100 + specKontoNummer, set on every load.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);

    // Towards the server grundKontoNummer and specKontoNummer are first taken from kontonummer; from
    // it kontonummer is set from them.
    void CopyState(bool Save) override;

protected:
    ~TPrimoSaldoStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
