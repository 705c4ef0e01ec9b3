#pragma once

// The import set-up of one property: by name and owner level ("L", "K", "E"; " " for none), the filter
// that reads each kind of file (cash book, chart of accounts, customers, items, budget), and the main
// payment type of cash-book data, the null integer while none is chosen.

#include "interfaces/bankdata/co/OpsaetIndlaesDataStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TOpsaetIndlaesDataStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOpsaetIndlaesDataStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOpsaetIndlaesDataStateCO)

public:
    TOpsaetIndlaesDataStateCO();

    // A new set-up names no cash-book or chart-of-accounts filter (levels blank) and no main payment type.
    void CreateNew() override;

protected:
    ~TOpsaetIndlaesDataStateCO() override;
};
