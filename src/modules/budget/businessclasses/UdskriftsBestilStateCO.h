#pragma once

// One edition of the order of a budget printout: what it shows and how (layout, headings, column, draft,
// duplex, amounts in black, level, forecast, the lower limit of amounts shown, page head and foot,
// liquidity, balance, quantities, thousands), whether it is saved as a new edition, and who changed it
// when. Its id is a property of its own too, and the one sent. An empty lower limit (-1e125) is sent as
// 0. likviditetAsInteger and medKvantum show likviditet and udenKvantum to the printout dialog's controls.

#include "interfaces/budget/co/UdskriftsBestilStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TUdskriftsBestilStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TUdskriftsBestilStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TUdskriftsBestilStateCO)

public:
    TUdskriftsBestilStateCO();

    // Amounts in black, no duplex.
    void CreateNew() override;

    // 1 while likviditet is set, else 0; 1 sets it, any other value clears it.
    int likviditetAsInteger() const { return likviditet() ? 1 : 0; }
    void SetlikviditetAsInteger(int Value) { Setlikviditet(Value == 1); }
    // The opposite of udenKvantum.
    bool medKvantum() const { return !udenKvantum(); }
    void SetmedKvantum(bool Value) { SetudenKvantum(!Value); }

protected:
    ~TUdskriftsBestilStateCO() override;
};
