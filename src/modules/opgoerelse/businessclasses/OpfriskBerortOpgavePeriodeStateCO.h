#pragma once

// One statement period of a property that newly arrived outside data touch, with one flag naming the
// source of those data. The server sends it; the client never sends it back. The record's id is a
// property of its own beside the object id; it is what a copy to a value carries.

#include "interfaces/opgoerelse/co/OpfriskBerortOpgavePeriodeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TOpfriskBerortOpgavePeriodeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOpfriskBerortOpgavePeriodeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOpfriskBerortOpgavePeriodeStateCO)

public:
    TOpfriskBerortOpgavePeriodeStateCO();

    // From another object of the class only (itself included): every property but the object id.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TOpfriskBerortOpgavePeriodeStateCO() override;
};
