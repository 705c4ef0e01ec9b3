#pragma once

// The data with which a new property (a new set of farm books) is created; the server proposes the
// property number.

#include <QList>

#include "interfaces/sikkerhed/co/NyEjendomStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TNyEjendomStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TNyEjendomStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TNyEjendomStateCO)

public:
    TNyEjendomStateCO();

    // The running numbers of the chosen operation types, in the order set. Not in the class record:
    // the framework has no property type for a list of numbers.
    QList<int> driftsgrene() const;
    void Setdriftsgrene(const QList<int> &Value);

    // From another new property only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are.
    void CopyState(bool Save) override;

protected:
    ~TNyEjendomStateCO() override;

private:
    QList<int> FDriftsgrene;
};
