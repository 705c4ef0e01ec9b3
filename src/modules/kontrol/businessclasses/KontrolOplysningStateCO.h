#pragma once

// The limits and codes of one control at one level, as the control-limits screen lists and edits them.
// No value is converted between the empty markers and 0.

#include "interfaces/kontrol/co/KontrolOplysningStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKontrolOplysningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontrolOplysningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontrolOplysningStateCO)

public:
    // The control number is empty or not positive.
    static constexpr int ErrKontrolNr = 1401018;

    TKontrolOplysningStateCO();

    bool Validate() override;

protected:
    ~TKontrolOplysningStateCO() override;
};
