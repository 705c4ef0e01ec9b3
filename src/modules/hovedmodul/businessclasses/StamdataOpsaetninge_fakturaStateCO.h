#pragma once

// The e-invoice setup of a property. The first creditor account travels as the number startDaKonto (0 for
// none) and is edited as the account object startDaKontoTmp (-1 for none); CopyState converts between
// them. The value's overfoerselsService is neither read nor written.

#include "interfaces/hovedmodul/co/StamdataOpsaetninge_fakturaStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TStamdataOpsaetninge_fakturaStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataOpsaetninge_fakturaStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStamdataOpsaetninge_fakturaStateCO)

public:
    TStamdataOpsaetninge_fakturaStateCO();

    TQ27KontoNr *startDaKontoTmp() const { return Loaded(QStringLiteral("startDaKontoTmp"), FStartDaKontoTmp).get(); }
    void SetstartDaKontoTmp(TQ27KontoNr *Value);

    // The account object is not copied.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TStamdataOpsaetninge_fakturaStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FStartDaKontoTmp;
};
