#pragma once

// One place, the posting dimension that divides a farm's postings among its sites, valid from datoFra
// to datoTil; a place may carry its own SE number and VAT principle. The name and the VAT principle
// can be overridden below the level that owns the place; their "Niv" markers tell at which level.

#include "interfaces/kontoplanovrige/co/StederStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVSENumber;

class TStederStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStederStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStederStateCO)

public:
    TStederStateCO();

    // Client only: the SE number as screens edit it; any numeric text, neither length nor modulus 11
    // is checked.
    TKOVSENumber *sENr() const;
    // Takes the value of the number given.
    void SetsENr(TKOVSENumber *Value);

    // Towards the server seNummer is first taken from sENr; from the server sENr is set from it (0 and
    // a negative number give an empty SE number).
    void CopyState(bool Save) override;
    // Saved by an edit session: every "Niv" marker whose value the session changed becomes "*", so the
    // server stores the value at the level being saved.
    void SaveObject() override;

protected:
    ~TStederStateCO() override;

private:
    std::unique_ptr<TKOVSENumber> FSENr;
};
