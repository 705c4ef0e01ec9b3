#pragma once

// One payment method of a property. indbetalMaadeType: 1 "Bankoverførsel", 2 "Betaling via Giro", 3 "IBAN
// overførsel", 4 "Kontant". A save sends an empty number or registration number as 0 and leaves 0 in the
// object.

#include "interfaces/fakturering/co/IndbetalMaadeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TIndbetalMaadeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TIndbetalMaadeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TIndbetalMaadeStateCO)

public:
    TIndbetalMaadeStateCO();

    // The type as a digit, ". " and the type's text (empty for a type without one): "3. IBAN overførsel".
    QString navn() const;
    // The text of a type, "Ukendt" for any other.
    static QString GetTypeTekst(int Type);

    // Refused where a method would be stored without one of the four types: invoices could not tell how to pay.
    static constexpr int FejlUdenType = 1637108;
    bool ValidateProperty(const QString &Name) override;

protected:
    ~TIndbetalMaadeStateCO() override;
};
