#pragma once

// One bank agreement of a district: the payment solution (betalLosning) it was made for at the bank, its
// validity and the date it ended. Only ever read from the server. The CVR number is a 64-bit property over
// a 32-bit member.

#include <QString>

#include "interfaces/efaktura/co/BcAftaleCertifikatStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBcAftaleCertifikatStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBcAftaleCertifikatStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBcAftaleCertifikatStateCO)

public:
    TBcAftaleCertifikatStateCO();

    // The text of a payment-solution code; "Ukendt" for a code without one.
    static QString BetalLosningText(int Code);

    // The text of the agreement's own payment solution.
    QString bBetalLosningText() const;

    qint64 cvr() const;
    void Setcvr(qint64 Value);

    void Assign(TObject *Source) override;

protected:
    ~TBcAftaleCertifikatStateCO() override;

private:
    qint64 FCvr = 0;
};
