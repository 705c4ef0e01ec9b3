#pragma once

// The request of one income-disposition call: the property's books, district, chart of accounts and
// version, the request code (0 on a first call, 64 once the user confirmed the server's questions), one
// display mode per tab and three display flags. The display modes are held as their values, shared with
// the value sent and with the objects Assign copies to: a caller changes a tab's display mode by writing
// its value.

#include "interfaces/opgoerelsebilleder/co/IndkomstDisponeringInparamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TIndkomstDisponeringVisModeStateCO;

class TIndkomstDisponeringInparamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TIndkomstDisponeringInparamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TIndkomstDisponeringInparamStateCO)

public:
    TIndkomstDisponeringInparamStateCO();

    // Nine distinct display-mode values, all flags false, each with the id of the object that made them.
    void CreateNew() override;

protected:
    ~TIndkomstDisponeringInparamStateCO() override;

private:
    // Makes the display-mode values of a new request; lives as long as the request.
    TIndkomstDisponeringVisModeStateCO *FVisModeMaker = nullptr;
};
