#pragma once

// One account line of a loan: a piece of its information (turnover, balance or adjusting posting) carried
// to an account and a contra account, each held whole beside its pair: a send makes the pairs from them,
// a load makes them from the pairs, -1 and -1 giving the empty account. A new line is a business line
// ("V"), active, shown and not marked for deletion.

#include <memory>

#include "interfaces/dataoverforsel/co/LaanTilKontoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TLaanTilKontoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLaanTilKontoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLaanTilKontoStateCO)

public:
    TLaanTilKontoStateCO();

    void CreateNew() override;

    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    TQ27KontoNr *modKontonummer() const;
    void SetmodKontonummer(TQ27KontoNr *Value);

    // From another line: every stored property, then both accounts.
    void Assign(TObject *Source) override;

protected:
    ~TLaanTilKontoStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
    std::unique_ptr<TQ27KontoNr> FModKontonummer;
};
