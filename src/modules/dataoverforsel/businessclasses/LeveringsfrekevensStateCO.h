#pragma once

// How often a company is expected to deliver: on weekdays, every intervalDage days from
// intervalStartdato, or on one day of the month, as frequencyType says. A new one delivers on weekdays.

#include "interfaces/dataoverforsel/co/LeveringsfrekevensStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TLeveringsfrekevensStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLeveringsfrekevensStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLeveringsfrekevensStateCO)

public:
    TLeveringsfrekevensStateCO();

    void CreateNew() override;

protected:
    ~TLeveringsfrekevensStateCO() override;
};
