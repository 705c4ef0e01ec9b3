#pragma once

// The follow-up of one posting whose account a prediction questions. Its three accounts are held whole
// (basic account * 100 + sub-account, -1 empty) beside their pairs: loading makes them from the pairs,
// a pair of 0 and 0 giving the empty account, and sending makes the pairs from them, an account below 1
// giving 0 and 0. No screen uses it yet: it is registered so that a server error naming its server
// class is attributed to it.

#include <memory>

#include "interfaces/dataoverforsel/co/PosteringOpfolgningStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TPosteringOpfolgningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPosteringOpfolgningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPosteringOpfolgningStateCO)

public:
    TPosteringOpfolgningStateCO();

    // The predicted account. The setter copies the value into the object's own account and announces
    // the change; the pair follows on sending.
    TQ27KontoNr *bMLKontonummer() const;
    void SetbMLKontonummer(TQ27KontoNr *Value);
    TQ27KontoNr *bSegmentKontonummer() const;
    TQ27KontoNr *bPosteringKontonummer() const;

    // From another follow-up only: every property, then the accounts from the copied pairs.
    void Assign(TObject *Source) override;

protected:
    ~TPosteringOpfolgningStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FBMLKontonummer;
    std::unique_ptr<TQ27KontoNr> FBSegmentKontonummer;
    std::unique_ptr<TQ27KontoNr> FBPosteringKontonummer;
};
