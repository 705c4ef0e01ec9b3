#pragma once

// One row of the customer follow-up: a customer's balance, split by age, with the follow-up's tick mark
// (checked) and its line of the CSV export. Its account is one account number, kontonummer, made of the
// pair as it is read and sent as the pair.

#include <memory>

#include "interfaces/fakturering/co/KundeOpfoelgningStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKundeOpfoelgningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKundeOpfoelgningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKundeOpfoelgningStateCO)

public:
    TKundeOpfoelgningStateCO();

    TQ27KontoNr *kontonummer() const { return FKontonummer.get(); }
    // Copies the number and sets kontoGrund and kontoSpec from it through their setters.
    void Setkontonummer(TQ27KontoNr *Value);
    bool checked() const { return FChecked; }
    void Setchecked(bool Value) { SetField(QStringLiteral("checked"), FChecked, Value); }

    QString GetCsvHeader() override;
    // Number, account, name, the three balances and the day of last use.
    QString GetCsvLine() override;

protected:
    ~TKundeOpfoelgningStateCO() override;

private:
    int KontoGrundSendt(int) const;
    int KontoSpecSendt(int) const;

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    bool FChecked = false;
};
