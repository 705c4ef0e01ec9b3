#pragma once

// The livestock difference amounts of the current property for one statement date: per animal group
// (cattle, pigs, sheep) the regulated base number, the difference amount, the numbers and the reductions of
// this year and the two before, and who changed them when; besides, the statement dates of this record
// and of its neighbours. A group whose eight numbers are all 0 shows empty (the integer null), and a group
// left empty goes to the server as zeros.

#include <array>

#include "interfaces/opgoerelsebilleder/co/ForskelsBeloebStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TForskelsBeloebStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TForskelsBeloebStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TForskelsBeloebStateCO)

public:
    TForskelsBeloebStateCO();

    void CopyState(bool Save) override;

protected:
    ~TForskelsBeloebStateCO() override;

private:
    // The eight numbers of each animal group, cattle, pigs and sheep in this order.
    std::array<std::array<int *, 8>, 3> Grupper();
};
