#pragma once

// The scale of an income-disposition line: its bounds, its current value, whether the maximum is chosen
// and offered, and the supplementary items that keep the value and the choice. The lines carry their
// scale as the server value; the class maps values of its type. Only read from the server.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TIndkomstDisponeringSkalaStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TIndkomstDisponeringSkalaStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TIndkomstDisponeringSkalaStateCO)

public:
    TIndkomstDisponeringSkalaStateCO();

protected:
    ~TIndkomstDisponeringSkalaStateCO() override;
};
