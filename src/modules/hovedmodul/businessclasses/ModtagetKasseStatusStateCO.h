#pragma once

// The cash-book or status-slip receipts of one property for one year: a flag per month. The flags
// of a non-const object are its own: a write through modtaget() changes the object at once, without
// a change notice (the screen records the change itself).

#include <QList>

#include "interfaces/hovedmodul/co/ModtagetKasseStatusStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TModtagetKasseStatusStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TModtagetKasseStatusStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TModtagetKasseStatusStateCO)

public:
    // January to December.
    static constexpr int Maaneder = 12;

    // Every month not received.
    void CreateNew() override;

    // Replaces every flag, with the notice; a shorter list is filled up with months not received.
    void Setmodtaget(const QList<bool> &Value);

    // From another receipt status only; the update date keeps its own value. Any other source is
    // ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are; afterwards the stored owner name holds blanks where it held stars.
    void CopyState(bool Save) override;

protected:
    ~TModtagetKasseStatusStateCO() override;
};
