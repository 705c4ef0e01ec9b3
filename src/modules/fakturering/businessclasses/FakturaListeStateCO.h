#pragma once

// One row of the invoice list: a form's kind as text, its customer, numbers, dates, amounts and state, with
// the list's tick mark (checked) and its line of the CSV export. The object id is the form's. Its account is
// one account number, kontonummer, made of the pair as it is read and sent as the pair.

#include <memory>

#include "interfaces/fakturering/co/FakturaListeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TFakturaListeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFakturaListeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFakturaListeStateCO)

public:
    TFakturaListeStateCO();

    TQ27KontoNr *kontonummer() const;
    // Copies the number and sets kontoGrund and kontoSpec from it through their setters.
    void Setkontonummer(TQ27KontoNr *Value);
    // The row's mark in the list: no notice, not copied.
    bool checked() const { return FChecked; }
    void Setchecked(bool Value) { FChecked = Value; }

    QString GetCsvHeader() override;
    // The fifteen columns of the header; the four flags as -1 (true) and 0.
    QString GetCsvLine() override;

protected:
    ~TFakturaListeStateCO() override;

private:
    int KontoGrundSendt(int) const;
    int KontoSpecSendt(int) const;

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    bool FChecked = false;
};
