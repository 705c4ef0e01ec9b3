#pragma once

// The statement preview as the server built it: its order number and calculation version, five tabs of
// formatted lines, eight tabs of remarks (a tab without a name is hidden), the statistics chart, and the
// control outcomes, supplementary information, status, errors, messages, questions and warnings. The tabs
// and lists are the server's values, shared by copies of the object; a new object holds no tabs.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TPreviewOutStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPreviewOutStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPreviewOutStateCO)

public:
    TPreviewOutStateCO();

protected:
    ~TPreviewOutStateCO() override;
};
