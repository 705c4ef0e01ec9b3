#pragma once

// The registration of a new bank agreement of a district for payment solution 9 or 11: the agreement's
// user id at the bank and the activation code the bank gave for it, which is only passed on to the server.
// The CVR number is a 64-bit property over a 32-bit member; one outside 32 bits is refused when sent.

#include "interfaces/efaktura/co/ActivateServiceAgreementStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TActivateServiceAgreementStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TActivateServiceAgreementStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TActivateServiceAgreementStateCO)

public:
    TActivateServiceAgreementStateCO();

    qint64 cvr() const;
    void Setcvr(qint64 Value);

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TActivateServiceAgreementStateCO() override;

private:
    qint64 FCvr = 0;
};
