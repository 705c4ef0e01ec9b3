#pragma once

// The posting handshake's control object: the user's answers to the server's questions before an invoice
// is posted. Each Acc... answer is IkkeSpurgt (-1) not asked yet, BOGFOER_SPOERG (1000) asked by the
// server now, BOGFOER_ACCEPTERET (100) accepted, BOGFOER_ACCEPTERET_VIS_IKKE_IGEN (200) accepted
// without the VAT notice again; the three flags are the server's, carried back as received.

#include "interfaces/fakturering/co/BogfoerControlParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBogfoerControlParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBogfoerControlParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBogfoerControlParamStateCO)

public:
    static constexpr int IkkeSpurgt = -1;

    TBogfoerControlParamStateCO();

    // Every answer not asked yet, the flags false.
    void CreateNew() override;

protected:
    ~TBogfoerControlParamStateCO() override;
};
