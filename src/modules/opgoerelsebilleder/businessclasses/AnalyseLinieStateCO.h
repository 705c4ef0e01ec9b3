#pragma once

// The set-up of one line of an analysis: number, name, sum level and number, heading flag, line type,
// graph, references, unit divisor, chart of accounts, group and text numbers, and the account the line's
// value is saved on, held as one number (gemPaaKontoNummer) and sent as its two parts (-1 and -1 for
// none). A chart of accounts of none is the integer null here and 0 on the server.

#include <memory>

#include "interfaces/opgoerelsebilleder/co/AnalyseLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TAnalyseLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAnalyseLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAnalyseLinieStateCO)

public:
    TAnalyseLinieStateCO();

    TQ27KontoNr *gemPaaKontoNummer() const { return FGemPaaKontoNummer.get(); }
    void SetgemPaaKontoNummer(TQ27KontoNr *Value);

protected:
    ~TAnalyseLinieStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FGemPaaKontoNummer;
};
