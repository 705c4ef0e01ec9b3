#pragma once

// One formatted line of a preview tab: its pane, note number and text, the text's group and level, its
// style, and up to four value columns of decimals, text and value (-1e125 for no value). A line whose
// groupNumber is above 0 has a text the user may change.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TPreviewLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPreviewLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPreviewLinieStateCO)

public:
    TPreviewLinieStateCO();

protected:
    ~TPreviewLinieStateCO() override;
};
