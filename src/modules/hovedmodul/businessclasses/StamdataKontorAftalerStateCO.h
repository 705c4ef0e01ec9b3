#pragma once

// The office's agreements on a property: working group, dispatch address, consultants and the permissions for
// electronic dispatch. A wire dispatch-address code of 0 reads as the integer null, so the screen shows it empty.

#include "interfaces/hovedmodul/co/StamdataKontorAftalerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TStamdataKontorAftalerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataKontorAftalerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStamdataKontorAftalerStateCO)

public:
    TStamdataKontorAftalerStateCO();

    // The integer null is stored as 0.
    void SetkodeForsendelsesAdresse(int Value)
    {
        SetField(QStringLiteral("kodeForsendelsesAdresse"), FKodeForsendelsesAdresse, IntFromNull(Value));
    }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TStamdataKontorAftalerStateCO() override;
};
