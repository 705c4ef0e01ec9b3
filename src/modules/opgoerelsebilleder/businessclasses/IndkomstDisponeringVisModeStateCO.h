#pragma once

// How one tab of the income disposition is shown: all lines, and for each kind of its supplementary
// information place and production branch 0 only. The request holds its display modes as values; this
// class makes them for a new request, and maps values of its type as every registered class does.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TIndkomstDisponeringVisModeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TIndkomstDisponeringVisModeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TIndkomstDisponeringVisModeStateCO)

public:
    TIndkomstDisponeringVisModeStateCO();

protected:
    ~TIndkomstDisponeringVisModeStateCO() override;
};
