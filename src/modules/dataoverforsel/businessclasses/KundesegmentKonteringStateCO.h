#pragma once

// A segment posting rule: for the properties of a segment, postings to the general account go to the
// segment account. Both accounts are held whole beside their pairs: a send makes the pairs from them, a
// load makes them from the pairs (-1 and -1 the empty account); in between each side keeps its own value.

#include <memory>

#include "interfaces/dataoverforsel/co/KundesegmentKonteringStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKundesegmentKonteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKundesegmentKonteringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKundesegmentKonteringStateCO)

public:
    TKundesegmentKonteringStateCO();

    TQ27KontoNr *generelKonto() const;
    void SetgenerelKonto(TQ27KontoNr *Value);
    TQ27KontoNr *segmentKonto() const;
    void SetsegmentKonto(TQ27KontoNr *Value);

protected:
    ~TKundesegmentKonteringStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FGenerelKonto;
    std::unique_ptr<TQ27KontoNr> FSegmentKonto;
};
