#pragma once

// A standard property (an operation type, "driftsgren"): the model books of one kind of farm or
// business within chart of accounts 1 or 5. Its getters read the fields as they are: these objects are
// always loaded whole.

#include "interfaces/hovedmodul/co/DriftsgrenStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TDriftsgrenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDriftsgrenStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TDriftsgrenStateCO)

public:
    TDriftsgrenStateCO();

    // The basisEjendom of the last server value read, so the maintenance screen sees a changed basis.
    int oldBasisEjendom() const { return FOldBasisEjendom; }
    // Ticked in a choice list; client only, never sent.
    bool selected() const { return FSelected; }
    void Setselected(bool Value) { SetField(QStringLiteral("selected"), FSelected, Value); }

protected:
    ~TDriftsgrenStateCO() override;

private:
    int FOldBasisEjendom = 0;
    bool FSelected = false;
};
