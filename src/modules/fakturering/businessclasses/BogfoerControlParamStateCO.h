#pragma once

// The posting handshake's control object: the user's answers to the server's questions before an invoice
// is posted. Each Acc... answer is -1 not asked yet, 1000 asked by the server now, 100 accepted, 200
// accepted without the VAT notice again; the three flags are the server's, carried back as received.

#include "interfaces/fakturering/co/BogfoerControlParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBogfoerControlParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBogfoerControlParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBogfoerControlParamStateCO)

public:
    // The values of an answer.
    static constexpr int IkkeSpurgt = -1;
    static constexpr int Accepteret = 100;
    static constexpr int AccepteretVisIkkeIgen = 200;
    static constexpr int Spoerg = 1000;

    TBogfoerControlParamStateCO();

    // Every answer not asked yet, the flags false.
    void CreateNew() override;

protected:
    ~TBogfoerControlParamStateCO() override;
};
