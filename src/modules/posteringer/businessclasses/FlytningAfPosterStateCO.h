#pragma once

// One order to move the postings of one account to another, on the national, district or property
// level, as the move-postings screen lists, saves, deletes and carries it out. The two accounts are
// held whole and split into basic account and sub-account pairs; sending takes the pairs from the
// accounts. No value is converted between the integer null and 0: a new order's entry number goes to
// the server as the integer null.

#include <memory>

#include "interfaces/posteringer/co/FlytningAfPosterStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVTime;
class TQ27KontoNr;

class TFlytningAfPosterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFlytningAfPosterStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFlytningAfPosterStateCO)

public:
    // The two accounts of the order are the same.
    static constexpr int ErrSammeKonto = 1510000;

    TFlytningAfPosterStateCO();

    // A new order: the entry number is the integer null until the server numbers it.
    void CreateNew() override;

    TQ27KontoNr *KontonummerFra() const;
    // Keeps KontoGrundFra and KontoSpecFra in step with the account.
    void SetKontonummerFra(TQ27KontoNr *Value);
    TQ27KontoNr *KontonummerTil() const;
    void SetKontonummerTil(TQ27KontoNr *Value);
    // True once the order has been carried out: it has a move date.
    bool ErFlyttet() const;
    // The dates and times are announced as a change of their property around the copy.
    void SetAjourDato(TKOVDate *Value);
    void SetAjourKlok(TKOVTime *Value);
    void SetFlyttetDato(TKOVDate *Value);
    void SetFlyttetKlokken(TKOVTime *Value);
    void SetstartDato(TKOVDate *Value);

    // From another order only: every property but the id; the dates, times and accounts as held, not
    // through their setters, so the pairs are the source's.
    void Assign(TObject *Source) override;
    // An order whose two accounts are the same (both empty included) fails with 1510000 on
    // KontonummerFra.
    bool Validate() override;

protected:
    ~TFlytningAfPosterStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummerFra;
    std::unique_ptr<TQ27KontoNr> FKontonummerTil;
};
