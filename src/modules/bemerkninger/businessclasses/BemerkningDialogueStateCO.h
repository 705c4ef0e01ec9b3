#pragma once

// The text of one remark as a binary document of the document-composition tool, in which remark texts
// are edited; the budget hands out budget remarks in the same form.

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkningDialogueStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkningDialogueStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkningDialogueStateCO)

public:
    TBemerkningDialogueStateCO();

protected:
    ~TBemerkningDialogueStateCO() override;
};
