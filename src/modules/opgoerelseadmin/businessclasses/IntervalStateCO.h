#pragma once

// An account interval of a statement picture. Its two ends are account numbers (kontonummerFra,
// kontonummerTil), from which the four parts are set at every send; a load sets the account numbers from
// the parts. Between the two a setter changes only its own property.

#include <memory>

#include "interfaces/opgoerelseadmin/co/IntervalStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TIntervalStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TIntervalStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TIntervalStateCO)

public:
    TIntervalStateCO();

    TQ27KontoNr *kontonummerFra() const;
    TQ27KontoNr *kontonummerTil() const;
    // Copy the number into the owned account number.
    void SetkontonummerFra(TQ27KontoNr *Value);
    void SetkontonummerTil(TQ27KontoNr *Value);

    // From a range of the same class: the account numbers by value.
    void Assign(TObject *Source) override;

    // Fails with 1200032 on kontonummerFra when the last account lies below the first (no account counts
    // as -1).
    bool Validate() override;

protected:
    ~TIntervalStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummerFra;
    std::unique_ptr<TQ27KontoNr> FKontonummerTil;
};
