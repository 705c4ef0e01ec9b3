#pragma once

// A voucher posting rule: for the vouchers of a property from a company that match a text or a supplier's
// CVR number, the account, place and production branch to post to. The account is held whole beside its
// pair (0 and 0 for none on the wire). Place, production branch and CVR number are null when not given; the
// server holds them as -1, 0 and 0.

#include <memory>

#include "interfaces/dataoverforsel/co/BilagskonteringRegelStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBilagskonteringRegelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBilagskonteringRegelStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBilagskonteringRegelStateCO)

public:
    static constexpr int ErrIkkeNegativ = 1103023;
    static constexpr int ErrUdenPostering = 1213038;
    static constexpr int ErrTekstEllerCvr = 1213040;

    TBilagskonteringRegelStateCO();

    void CreateNew() override;

    TQ27KontoNr *bKontonummer() const;
    void SetbKontonummer(TQ27KontoNr *Value);

    static int StedFraServer(int Value) { return Value == -1 ? NullInt : Value; }
    static int StedTilServer(int Value) { return Value == NullInt ? -1 : Value; }

    // No negative CVR number or production branch, no place below -1; the null is no value.
    bool ValidateProperty(const QString &Name) override;
    // A text or a CVR number, then a place, a production branch or an account.
    bool Validate() override;

protected:
    ~TBilagskonteringRegelStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FBKontonummer;
};
