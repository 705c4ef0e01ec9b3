#pragma once

// The request of the statement preview: the current property, district and user, the preview's sub-type
// ("GS" tax, "GD" operating), the edition letter, whether the server chooses the internal or the
// external accounts, last year's figures, and the versions of the line control and the calculation.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TPreviewInStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPreviewInStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPreviewInStateCO)

public:
    TPreviewInStateCO();

protected:
    ~TPreviewInStateCO() override;
};
