#pragma once

// The general setup of the posting, invoicing, chart-of-accounts and production-branch screens of a
// district and a property. Each pair holds the district's value (...Kreds) and the property's own
// (...Ejendom); 0 means not set at that level, n > 0 the n-th choice of the setting, and a property
// whose own value is 0 takes the district's.

#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "modules/main/Q27CorbaObject.h"

class TGenerelOpsaetningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TGenerelOpsaetningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TGenerelOpsaetningStateCO)

public:
    TGenerelOpsaetningStateCO();

protected:
    ~TGenerelOpsaetningStateCO() override;
};
