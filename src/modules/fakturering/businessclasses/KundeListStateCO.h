#pragma once

// One row of the customer list: the short form of a customer, with the list's tick mark (checked) and its
// line of the list's CSV export. Its account is one account number, kontonummer, made of the pair as it is
// read; a save sends the basic account from it and the sub-account as the row holds it.

#include <memory>

#include "interfaces/fakturering/co/KundeListStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKundeListStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKundeListStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKundeListStateCO)

public:
    TKundeListStateCO();

    TQ27KontoNr *kontonummer() const;
    // Copies the number (unchecked) and sets kontoGrund and kontoSpec from it through their setters.
    void Setkontonummer(TQ27KontoNr *Value);
    bool checked() const { return FChecked; }
    void Setchecked(bool Value) { SetField(QStringLiteral("checked"), FChecked, Value); }

    QString GetCsvHeader() override;
    // The row as it is saved: number, account, name, address, postcode, town and customer text.
    QString GetCsvLine() override;

protected:
    ~TKundeListStateCO() override;

private:
    int KontoGrundSendt(int) const;

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    bool FChecked = false;
};
