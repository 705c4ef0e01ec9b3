#pragma once

// The out value of the combined save-and-recalculate call: every step's result and how far the server
// came (bundledCallStat; only BUNDLEDCALLSTATUS_OK marks a complete answer). The members of structured
// type hold the server values themselves: a getter hands out the held value or sequence, shared.

#include <memory>

#include <QList>

#include "interfaces/opgoerelsebilleder/co/BundledCallsOutStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBundledCallsOutStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBundledCallsOutStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBundledCallsOutStateCO)

public:
    using TKontrolUdfald = QList<std::shared_ptr<kontrol::TKontrolUdfaldState>>;
    using TKonti = QList<std::shared_ptr<opgoerelsebilleder::TOpgoerelseState>>;
    using TNotater = QList<std::shared_ptr<notater::TNotatState>>;
    using TSupplerendeOplysninger = QList<std::shared_ptr<supplerendeoplysninger::TSupplerendeOplysningState>>;
    using TInvalidStates = QList<std::shared_ptr<generel::TInvalidStateState>>;
    using TKontoNummer = std::shared_ptr<posteringer::TKontoNummer14CifretState>;
    using TStatusoplysninger = std::shared_ptr<opgoerelse::TStatusoplysningerState>;

    TBundledCallsOutStateCO();

    // From another object of the class only: every property, values and sequences shared.
    void Assign(TObject *Source) override;

protected:
    ~TBundledCallsOutStateCO() override;
};
