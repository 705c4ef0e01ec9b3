#pragma once

// The answer of the income disposition: the summary block, the nine tabs (0 overview to 8 tax return, the
// order the picture shows them in), the statement's status information, the server's errors, messages
// and questions, and how far the combined call came. The nested values are the server's, shared, not
// copied. A new object holds an empty summary block, nine distinct empty tabs and an empty status, made by
// companion objects that it keeps for its life.

#include "interfaces/opgoerelsebilleder/co/IndkomstDisponeringOutStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TIndkomstDisponeringArbejdsblokFastStateCO;
class TIndkomstDisponeringArbejdsblokFaneStateCO;
class TStatusoplysningerStateCO;

class TIndkomstDisponeringOutStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TIndkomstDisponeringOutStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TIndkomstDisponeringOutStateCO)

public:
    TIndkomstDisponeringOutStateCO();

    void CreateNew() override;

protected:
    ~TIndkomstDisponeringOutStateCO() override;

private:
    TIndkomstDisponeringArbejdsblokFastStateCO *FSammendragMaker = nullptr;
    TIndkomstDisponeringArbejdsblokFaneStateCO *FFaneMaker = nullptr;
    TStatusoplysningerStateCO *FStatusMaker = nullptr;
};
