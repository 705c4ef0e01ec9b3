#pragma once

// One rule of a bank-data link: a bank line whose text holds tekst gets the account kontonummer and the
// posting text tekstKontoplan, while the rule is active.

#include <memory>

#include "interfaces/bankdata/co/BankdataTekstTilKontoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBankdataTekstTilKontoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBankdataTekstTilKontoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBankdataTekstTilKontoStateCO)

public:
    TBankdataTekstTilKontoStateCO();

    // From another rule: every member and kontonummer.
    void Assign(TObject *Source) override;

    // The account to post to: basic account * 100 + sub-account. Sent as the pair; kontoGrund and
    // kontoSpec keep what they hold.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);

protected:
    ~TBankdataTekstTilKontoStateCO() override;

private:
    int GrundkontoTilServer(int KontoGrund) const;
    int SpecifikationTilServer(int KontoSpec) const;

    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
