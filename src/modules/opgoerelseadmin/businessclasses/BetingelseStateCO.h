#pragma once

// The condition on the task and the property under which a reference-number, control or collection range
// applies. A new condition holds a space in its four letters and the null integer in its nineteen codes;
// an open code travels as the server's "any" code (0 for momsprincip, beskatningsform, selskab and vtype,
// 2 for the others), which reads back as null.

#include "interfaces/opgoerelseadmin/co/BetingelseStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVAssociation;

class TBetingelseStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBetingelseStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBetingelseStateCO)

public:
    TBetingelseStateCO();

    void CreateNew() override;

    // A new condition as the related object of Association (a range's betingelse), which alone holds it
    // then; nothing when the range has one.
    static void GiveNew(TKOVAssociation *Association);

protected:
    ~TBetingelseStateCO() override;

private:
    static int NullFraKode0(int Value) { return IntToNullWhen(Value, 0); }
    static int NullFraKode2(int Value) { return IntToNullWhen(Value, 2); }
    static int Kode0ForNull(int Value) { return IntFromNullDefault(Value, 0); }
    static int Kode2ForNull(int Value) { return IntFromNullDefault(Value, 2); }
};
