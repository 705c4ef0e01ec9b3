#pragma once

// An order of the national screen: move ("F") or copy ("K") a property to another district and number, and
// maybe copy it also to a third district and number ("K" in kopiTilMedio).

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TFlytningKopiEjendomStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFlytningKopiEjendomStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFlytningKopiEjendomStateCO)

public:
    TFlytningKopiEjendomStateCO();

protected:
    ~TFlytningKopiEjendomStateCO() override;
};
