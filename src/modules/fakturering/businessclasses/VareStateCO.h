#pragma once

// One item of a property's invoicing register. The five amounts (cost and sales price, VAT rate,
// discount and surcharge) are the null value here where the server has 0, so that lists and dialogs
// show them empty; a save sends them as 0 and leaves 0 in the item. The account is one account number,
// kontonummer, from which the two parts are sent. checked (the row's mark in the item list) and overfoer
// (marked for an invoice) are the client's own.

#include <memory>

#include "interfaces/fakturering/co/VareStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TVareStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVareStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVareStateCO)

public:
    TVareStateCO();

    TQ27KontoNr *kontonummer() const;
    // Copies the number (unchecked) and sets kontoGrund and kontoSpec from it through their setters.
    void Setkontonummer(TQ27KontoNr *Value);
    bool checked() const { return FChecked; }
    void Setchecked(bool Value) { FChecked = Value; }
    bool overfoer() const { return FOverfoer; }
    void Setoverfoer(bool Value) { FOverfoer = Value; }

    QString GetCsvHeader() override;
    // The item as it is saved (so its empty amounts read 0 afterwards): account, number, name, price,
    // discount and surcharge, unit, customer account, cost price and the last update.
    QString GetCsvLine() override;

protected:
    ~TVareStateCO() override;

private:
    int KontoGrundSendt(int) const;
    int KontoSpecSendt(int) const;

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    bool FChecked = false;
    bool FOverfoer = false;
};

// The account number of a basic account and a sub-account as a server value holds them; a pair beyond
// the integers gives a number the account number refuses.
int KontonummerAfPar(int Grundkonto, int Underkonto);
