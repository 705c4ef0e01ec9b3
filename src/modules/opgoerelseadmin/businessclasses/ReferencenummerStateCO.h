#pragma once

// A range of reference numbers of a statement picture with its condition (betingelse, shared by reference
// with a copy made by Assign). The two ends are edited as account numbers (kontonummerFra,
// kontonummerTil); refNrFra and refNrTil follow them at every send and lead them at every load.

#include <memory>

#include "interfaces/opgoerelseadmin/co/ReferencenummerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TReferencenummerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TReferencenummerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TReferencenummerStateCO)

public:
    TReferencenummerStateCO();

    // A new range gets a new condition of its own, held by the association only.
    void CreateNew() override;

    TQ27KontoNr *kontonummerFra() const;
    TQ27KontoNr *kontonummerTil() const;
    void SetkontonummerFra(TQ27KontoNr *Value);
    void SetkontonummerTil(TQ27KontoNr *Value);

    // From a range of the same class: the account numbers by value.
    void Assign(TObject *Source) override;

    // Fails with 1200032 on kontonummerFra when the last number lies below the first.
    bool Validate() override;

protected:
    ~TReferencenummerStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummerFra;
    std::unique_ptr<TQ27KontoNr> FKontonummerTil;
};
