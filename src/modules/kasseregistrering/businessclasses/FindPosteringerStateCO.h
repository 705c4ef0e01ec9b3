#pragma once

// The filter of the posting search. An unset integer criterion holds the integer null and an unset amount
// or quantity the floating-point null; both travel unchanged, which is how the server tells an absent one.
// The account-number interval and the excluded account are the client's own: towards the server the three
// account pairs are first taken from them (-1 and -1 for an empty one); from it they are made of the pairs,
// after the dates and before the other members, and Assign does not copy them.

#include <memory>

#include "interfaces/kasseregistrering/co/FindPosteringerStateCO.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TFindPosteringerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFindPosteringerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFindPosteringerStateCO)

public:
    TFindPosteringerStateCO();

    TQ27KontoNr *kontoIntervalFraKontonr() const;
    void SetkontoIntervalFraKontonr(TQ27KontoNr *Value);
    TQ27KontoNr *kontoIntervalTilKontonr() const;
    void SetkontoIntervalTilKontonr(TQ27KontoNr *Value);
    TQ27KontoNr *kontonrExcl() const;
    void SetkontonrExcl(TQ27KontoNr *Value);

protected:
    ~TFindPosteringerStateCO() override;

private:
    // Basic account and sub-account of an account number; -1 and -1 for an empty one.
    static void SplitKonto(const TQ27KontoNr &Konto, int &Grundkonto, int &Specifikation);

    std::unique_ptr<TQ27KontoNr> FKontoIntervalFraKontonr;
    std::unique_ptr<TQ27KontoNr> FKontoIntervalTilKontonr;
    std::unique_ptr<TQ27KontoNr> FKontonrExcl;
};
