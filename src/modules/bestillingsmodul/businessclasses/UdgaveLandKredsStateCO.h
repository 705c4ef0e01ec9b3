#pragma once

// The name of one edition of an order number at national or district level.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TUdgaveLandKredsStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TUdgaveLandKredsStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TUdgaveLandKredsStateCO)

public:
    TUdgaveLandKredsStateCO();

protected:
    ~TUdgaveLandKredsStateCO() override;
};
