#pragma once

// A message a data-transfer run left about a posting of a property. The posting's account is held whole
// (bKontonummer, -1 empty) beside its pair: a load makes it from the pair, -1 and -1 giving the empty
// account, and a send makes the pair from it.

#include <memory>

#include "interfaces/dataoverforsel/co/DataOverforselMeddelelseStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TDataOverforselMeddelelseStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDataOverforselMeddelelseStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TDataOverforselMeddelelseStateCO)

public:
    TDataOverforselMeddelelseStateCO();

    TQ27KontoNr *bKontonummer() const;
    void SetbKontonummer(TQ27KontoNr *Value);
    // The posting file's name: "Ekstern", "Status", "Intern", "Efter" for K10, K11, K15, K16 (any case),
    // else the code upper-cased.
    QString bKartotekTxt() const;

protected:
    ~TDataOverforselMeddelelseStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FBKontonummer;
};
