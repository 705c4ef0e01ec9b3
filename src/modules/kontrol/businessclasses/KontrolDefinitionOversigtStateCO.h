#pragma once

// One row of the overview of the control definitions of a table, as the dialog that picks a definition lists it.

#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKontrolDefinitionOversigtStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontrolDefinitionOversigtStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontrolDefinitionOversigtStateCO)

public:
    TKontrolDefinitionOversigtStateCO();

protected:
    ~TKontrolDefinitionOversigtStateCO() override;
};
