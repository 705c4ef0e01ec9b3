#pragma once

// One line of the reconciliation of the cash turnover for a period: a payment type with its account,
// opening and computed closing balance, and the expected balance the user types with the difference.

#include "interfaces/kasseregistrering/co/AfstemningsLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TAfstemningsLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAfstemningsLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAfstemningsLinieStateCO)

public:
    TAfstemningsLinieStateCO();

    // The account as an account-number object, kept equal to kontoNummer.
    TQ27KontoNr *kontoNr() const;
    void SetkontoNr(TQ27KontoNr *Value);
    // Client only: the expected closing balance the user types; null until typed and after each
    // reload. Its setter also announces difference.
    double forventetSaldo() const { return FForventetSaldo; }
    void SetforventetSaldo(double Value);
    // ultimoSaldo - forventetSaldo; null while forventetSaldo is null.
    double difference() const;

    // Towards the server kontoNummer is first taken from kontoNr; from it kontoNr is set from
    // kontoNummer and forventetSaldo is cleared to null.
    void CopyState(bool Save) override;

protected:
    ~TAfstemningsLinieStateCO() override;

private:
    double FForventetSaldo = NullFloat;
    std::unique_ptr<TQ27KontoNr> FKontoNr;
};
